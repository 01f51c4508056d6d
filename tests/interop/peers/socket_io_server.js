// A stock Socket.IO server on the listening socket that it inherits as descriptor 3, behind the
// link of link.js.
//   node socket_io_server.js PACKAGE PING_TIMEOUT_MS [CERTIFICATE KEY]
const fs = require("fs");
const [name, pingTimeout, certificate, key] = process.argv.slice(2);

const server = certificate
  ? require("https").createServer({ cert: fs.readFileSync(certificate), key: fs.readFileSync(key) })
  : require("http").createServer();
const io = require(name)(server, { pingInterval: 50, pingTimeout: Number(pingTimeout) });

io.on("connection", (socket) => {
  socket.emit("key", socket.handshake.query.key || "");
  // A server that floods every connection that it accepts with so many short events.
  for (let event = 0; event < Number(socket.handshake.query.flood || 0); ++event)
    socket.emit("echo", "x");
  // A network that drops every connection so many milliseconds after it opens.
  const dropAfter = Number(socket.handshake.query.drop_after || 0);
  if (dropAfter > 0) setTimeout(() => socket.conn.close(), dropAfter);
  socket.on("echo", (text) => socket.emit("echo", text));
  socket.on("flood", (size) => socket.emit("echo", "x".repeat(Number(size))));
  // A request and its answer, named as the game's are.
  socket.on("C_S_LONG", (size) => socket.emit("S_C_LONG", "x".repeat(Number(size))));
  // A request that is never answered, while one long event of another name comes.
  socket.on("C_S_QUIET", (size) => socket.emit("S_C_NEWS", "x".repeat(Number(size))));
  // A request that is never answered, while other events come at so many bytes a second.
  socket.on("C_S_CHATTER", (rate) => {
    const chatter = setInterval(() => socket.emit("chatter", "x".repeat(Number(rate) / 50)), 20);
    socket.on("disconnect", () => clearInterval(chatter));
  });
  socket.on("tell_all", (text) => io.emit("told", text));
  socket.on("kick", () => socket.disconnect());
  socket.conn.on("packet", ({ type }) => {
    if (type === "ping" || type === "pong") socket.emit("beat", type);
  });
});
require("./link").listen(server);
