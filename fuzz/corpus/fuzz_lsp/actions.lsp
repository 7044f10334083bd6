Content-Length: 150

{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"rootUri":null,"capabilities":{},"initializationOptions":{"enable":["tqrb-unknown-command"]}}}Content-Length: 52

{"jsonrpc":"2.0","method":"initialized","params":{}}Content-Length: 349

{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///kvtool-fuzz/actions/draw.tqrb","languageId":"tqrb","version":1,"text":"<Actions name=\"Tarn\" version=\"1700\">\n    <Action name=\"ID_CIRCLE\" type=\"toogle\">\n        <Scirpt>Circle</Scirpt>\n        <Script>Circle</Script>\n    </Action>\n</Actions>\n"}}}Content-Length: 505

{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///kvtool-fuzz/templates/Circle.tcmd","languageId":"tcmd","version":1,"text":"<templates>\n    <template name=\"Circle\">\n        <property name=\"levl\">1</property>\n        <parameters>\n            <parameter luid=\"1\" type=\"pont\" description=\"Centre\">\n                <property name=\"dim\"><string>A</string></property>\n            </parameter>\n        </parameters>\n    </template>\n</templates>\n"}}}Content-Length: 170

{"jsonrpc":"2.0","id":2,"method":"textDocument/definition","params":{"textDocument":{"uri":"file:///kvtool-fuzz/actions/draw.tqrb"},"position":{"line":3,"character":18}}}Content-Length: 208

{"jsonrpc":"2.0","id":3,"method":"textDocument/references","params":{"textDocument":{"uri":"file:///kvtool-fuzz/actions/draw.tqrb"},"position":{"line":3,"character":18},"context":{"includeDeclaration":true}}}Content-Length: 165

{"jsonrpc":"2.0","id":4,"method":"textDocument/hover","params":{"textDocument":{"uri":"file:///kvtool-fuzz/actions/draw.tqrb"},"position":{"line":3,"character":18}}}Content-Length: 170

{"jsonrpc":"2.0","id":5,"method":"textDocument/completion","params":{"textDocument":{"uri":"file:///kvtool-fuzz/actions/draw.tqrb"},"position":{"line":3,"character":17}}}Content-Length: 124

{"jsonrpc":"2.0","method":"textDocument/didClose","params":{"textDocument":{"uri":"file:///kvtool-fuzz/actions/draw.tqrb"}}}Content-Length: 59

{"jsonrpc":"2.0","id":99,"method":"shutdown","params":null}Content-Length: 45

{"jsonrpc":"2.0","method":"exit","params":{}}