// An HTTP/2 server over TLS, and nothing older, on the listening socket that it inherits as
// descriptor 3, behind the link of link.js. It serves the files of a folder, and tells at /most how
// many requests it has had in flight at once.
//   node http2_server.js CERTIFICATE KEY FOLDER
const fs = require("fs");
const http2 = require("http2");
const path = require("path");
const [certificate, key, folder] = process.argv.slice(2);

let moving = 0;
let most = 0;
const server = http2.createSecureServer({
  cert: fs.readFileSync(certificate),
  key: fs.readFileSync(key),
  allowHTTP1: false,
});
server.on("stream", (stream, headers) => {
  most = Math.max(most, ++moving);
  stream.on("close", () => --moving);
  const answer = (status, body) => {
    stream.respond({ ":status": status, "content-length": body.length });
    stream.end(body);
  };
  const file = path.join(folder, path.basename(headers[":path"]));
  if (headers[":path"] === "/most") answer(200, Buffer.from(String(most)));
  else if (fs.existsSync(file)) answer(200, fs.readFileSync(file));
  else answer(404, Buffer.alloc(0));
});
require("./link").listen(server);
