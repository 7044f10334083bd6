/*
 * Holds two small documents as byte arrays for tests to share, a template file with a misspelt
 * property name and an action file. They are inline variables, so the sources that include the
 * header share one object for each.
 */
#ifndef TARNKV_TESTS_LSPSAMPLES_H
#define TARNKV_TESTS_LSPSAMPLES_H

#include <QByteArray>

// A template 'Circle' with an unknown property at line 3 (from 0: 2).
inline const QByteArray MistypedTemplate = "<templates>\n"
                                           "    <template name=\"Circle\">\n"
                                           "        <property name=\"levl\">1</property>\n"
                                           "        <parameters>\n"
                                           "            <parameter luid=\"1\" type=\"point\" description=\"Centre\">\n"
                                           "                <property name=\"prompt\">Pick the centre</property>\n"
                                           "            </parameter>\n"
                                           "        </parameters>\n"
                                           "    </template>\n"
                                           "</templates>\n";

inline const QByteArray Actions = "<Actions name=\"Tarn\" version=\"1700\">\n"
                                  "    <Action name=\"ID_CIRCLE\" type=\"\">\n"
                                  "        <Script>Circle</Script>\n"
                                  "    </Action>\n"
                                  "    <Action name=\"ID_BOX\" type=\"\">\n"
                                  "        <Script>Box</Script>\n"
                                  "    </Action>\n"
                                  "</Actions>\n";

#endif
