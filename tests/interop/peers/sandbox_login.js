// Logs in to a sandbox and enters the lobby with the stock client. Exits with 0 on success.
const assert = require('node:assert');
const { io } = require('socket.io-client');

function connect(address) {
  const { origin, pathname } = new URL(address);
  return io(origin, { path: pathname, transports: ['websocket'], forceNew: true, timeout: 60000 });
}

async function ask(socket, request, reply, members) {
  socket.emit(request, JSON.stringify(members));
  const answer = JSON.parse(await new Promise((resolve) => socket.once(reply, resolve)));
  assert.strictEqual(answer.sError, 0);
  return answer;
}

(async () => {
  const player = { strPubID: 'stock-client' };
  const gate = await ask(connect(process.argv[2]), 'C_A_LOGIN', 'A_C_LOGIN', player);
  const game = connect(gate.strUrl);
  await ask(game, 'C_G_LOGIN', 'G_C_LOGIN', { ...player, LoginKey: gate.LoginKey });
  const lobby = await ask(game, 'C_G_MAIN_ENTER', 'G_C_MAIN_ENTER', {});
  assert.strictEqual(lobby.listInvenCard.length, 10);
  process.exit(0);
})();
