#ifndef DEMOHOST_QTNOISE_H
#define DEMOHOST_QTNOISE_H

namespace Velmora::Tarn::DemoHost {

// Keeps a run quiet: sets the runtime folder that Qt asks for when the
// environment gives none, and drops Qt's messages that tell what the
// offscreen platform cannot do, which a headless run does not need. Every
// other message goes where it went. Call it before the application exists.
void quietQt();

} // namespace Velmora::Tarn::DemoHost

#endif
