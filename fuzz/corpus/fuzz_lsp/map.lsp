Content-Length: 150

{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"rootUri":null,"capabilities":{},"initializationOptions":{"enable":["tqrb-unknown-command"]}}}Content-Length: 52

{"jsonrpc":"2.0","method":"initialized","params":{}}Content-Length: 271

{"jsonrpc":"2.0","method":"textDocument/didOpen","params":{"textDocument":{"uri":"file:///kvtool-fuzz/templates/.map","languageId":"tarnkv-map","version":1,"text":"<maps name=\"Tarn\" version=\"Tarn 23.00\">\n    <map key=\"Circle\" value=\"Circle.tcmd\"/>\n</maps>\n"}}}Content-Length: 167

{"jsonrpc":"2.0","id":2,"method":"textDocument/definition","params":{"textDocument":{"uri":"file:///kvtool-fuzz/templates/.map"},"position":{"line":1,"character":20}}}Content-Length: 167

{"jsonrpc":"2.0","id":3,"method":"textDocument/completion","params":{"textDocument":{"uri":"file:///kvtool-fuzz/templates/.map"},"position":{"line":1,"character":20}}}Content-Length: 139

{"jsonrpc":"2.0","method":"workspace/didChangeConfiguration","params":{"settings":{"kvtool":{"disable":["map-stale-entry"],"debounce":0}}}}Content-Length: 59

{"jsonrpc":"2.0","id":99,"method":"shutdown","params":null}Content-Length: 45

{"jsonrpc":"2.0","method":"exit","params":{}}