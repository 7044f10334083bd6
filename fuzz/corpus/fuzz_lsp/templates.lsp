ÿContent-Length: 150

{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"rootUri":null,"capabilities":{},"initializationOptions":{"enable":["tqrb-unknown-command"]}}}Content-Length: 52

{"jsonrpc":"2.0","method":"initialized","params":{}}Content-Length: 505

{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///kvtool-fuzz/templates/Circle.tcmd","languageId":"tcmd","version":1,"text":"<templates>\n    <template name=\"Circle\">\n        <property name=\"levl\">1</property>\n        <parameters>\n            <parameter luid=\"1\" type=\"pont\" description=\"Centre\">\n                <property name=\"dim\"><string>A</string></property>\n            </parameter>\n        </parameters>\n    </template>\n</templates>\n"}}}Content-Length: 174

{"jsonrpc":"2.0","id":2,"method":"textDocument/completion","params":{"textDocument":{"uri":"file:///kvtool-fuzz/templates/Circle.tcmd"},"position":{"line":2,"character":24}}}Content-Length: 169

{"jsonrpc":"2.0","id":3,"method":"textDocument/hover","params":{"textDocument":{"uri":"file:///kvtool-fuzz/templates/Circle.tcmd"},"position":{"line":4,"character":40}}}Content-Length: 241

{"jsonrpc":"2.0","id":4,"method":"textDocument/codeAction","params":{"textDocument":{"uri":"file:///kvtool-fuzz/templates/Circle.tcmd"},"range":{"start":{"line":2,"character":0},"end":{"line":2,"character":40}},"context":{"diagnostics":[]}}}Content-Length: 249

{"jsonrpc":"2.0","method":"textDocument/didChange","params":{"textDocument":{"uri":"file:///kvtool-fuzz/templates/Circle.tcmd","version":2},"contentChanges":[{"range":{"start":{"line":2,"character":27},"end":{"line":2,"character":27}},"text":"e"}]}}Content-Length: 141

{"jsonrpc":"2.0","id":5,"method":"textDocument/documentSymbol","params":{"textDocument":{"uri":"file:///kvtool-fuzz/templates/Circle.tcmd"}}}Content-Length: 59

{"jsonrpc":"2.0","id":99,"method":"shutdown","params":null}Content-Length: 45

{"jsonrpc":"2.0","method":"exit","params":{}}