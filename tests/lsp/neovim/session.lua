-- A session of Neovim's own language server client with kvtool lsp, run
-- headless by LspNeovimTest: KVTOOL is the program, WORKSPACE the folder
-- with templates/Circle.tcmd (a property "levl") and actions/draw.tqrb, and
-- RESULT the file that takes "ok" or what went wrong. Every wait has a deadline.
local kvtool = os.getenv('KVTOOL')
local workspace = os.getenv('WORKSPACE')
local result = os.getenv('RESULT')
local deadline = 10000

local function finish(text, status)
  local file = io.open(result, 'w')
  file:write(text)
  file:close()
  vim.cmd(status == 0 and 'qall!' or ('cquit! ' .. status))
end

local function check(condition, what)
  if not condition then
    finish('failed: ' .. what, 1)
    error(what)
  end
end

local function wait(what, condition)
  check(vim.wait(deadline, condition, 20), 'waited in vain for ' .. what)
end

local client = vim.lsp.start_client({
  cmd = { kvtool, 'lsp' },
  root_dir = workspace,
  name = 'kvtool',
})
check(client ~= nil, 'the client starts')

local function open(path)
  vim.cmd('edit ' .. vim.fn.fnameescape(workspace .. '/' .. path))
  local buffer = vim.api.nvim_get_current_buf()
  vim.lsp.buf_attach_client(buffer, client)
  return buffer
end

local function request(buffer, method, params)
  local answers = vim.lsp.buf_request_sync(buffer, method, params, deadline)
  check(answers ~= nil and answers[client] ~= nil, 'an answer to ' .. method)
  check(answers[client].err == nil, method .. ' without an error')
  return answers[client].result
end

local function at(buffer, line, character)
  return { textDocument = { uri = vim.uri_from_bufnr(buffer) }, position = { line = line, character = character } }
end

-- The template with a typo: its diagnostic, with its rule.
local template = open('templates/Circle.tcmd')
wait('the diagnostic of the typo', function() return #vim.diagnostic.get(template) > 0 end)
local found = vim.diagnostic.get(template)[1]
check(found.code == 'tcmd-unknown-property', 'the rule as the code, got ' .. tostring(found.code))
check(found.lnum == 2, 'the diagnostic on the line of the typo')

-- A property name completed, inside name="".
local items = request(template, 'textDocument/completion', at(template, 2, 24))
local labels = {}
for _, item in ipairs(items.items or items) do labels[item.label] = true end
check(labels['level'] and labels['auto_repeat'], 'the template properties among the completions')

-- The quick fix applied: the diagnostic goes.
local actions = request(template, 'textDocument/codeAction', {
  textDocument = { uri = vim.uri_from_bufnr(template) },
  range = { start = { line = found.lnum, character = found.col }, ['end'] = { line = found.lnum, character = found.col } },
  context = { diagnostics = vim.lsp.diagnostic.get_line_diagnostics(template, found.lnum) },
})
check(#actions == 1 and actions[1].kind == 'quickfix', 'one quick fix')
vim.lsp.util.apply_workspace_edit(actions[1].edit, 'utf-16')
check(vim.api.nvim_buf_get_lines(template, 2, 3, true)[1]:find('name="level"', 1, true), 'the fix in the text')
wait('the diagnostic to go after the fix', function() return #vim.diagnostic.get(template) == 0 end)

-- A change typed: a wrong type comes, and goes when it is mended.
local line = vim.api.nvim_buf_get_lines(template, 4, 5, true)[1]
local typeAt = line:find('"point"', 1, true)
vim.api.nvim_buf_set_text(template, 4, typeAt + 1, 4, typeAt + 2, { 'a' })
wait('the diagnostic of the wrong type', function()
  local now = vim.diagnostic.get(template)
  return #now == 1 and now[1].code == 'tcmd-wrong-attribute-value'
end)
vim.api.nvim_buf_set_text(template, 4, typeAt + 1, 4, typeAt + 2, { 'o' })
wait('the diagnostic to go after the change', function() return #vim.diagnostic.get(template) == 0 end)

-- From an action's script to the template's file and line.
local actionFile = open('actions/draw.tqrb')
local definition = request(actionFile, 'textDocument/definition', at(actionFile, 2, 18))
vim.lsp.util.jump_to_location(definition[1] or definition, 'utf-16')
check(vim.api.nvim_buf_get_name(0) == workspace .. '/templates/Circle.tcmd', 'the jump to the template file')
check(vim.api.nvim_win_get_cursor(0)[1] == 2, 'the jump to the line of the template')

vim.lsp.stop_client(client)
wait('the server to stop', function() return vim.lsp.get_client_by_id(client) == nil end)
finish('ok', 0)
