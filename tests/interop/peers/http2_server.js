// An HTTP/2 server over TLS, and nothing older, on the listening socket that it inherits as
// descriptor 3, behind the link of link.js; or, with "http/1.1", an HTTP/1.1 server over TLS and
// nothing newer. It serves the files of a folder, and tells at /most how many requests it has had
// in flight at once.
//   node http2_server.js CERTIFICATE KEY FOLDER [http/1.1]
const fs = require("fs");
const http2 = require("http2");
const https = require("https");
const path = require("path");
const [certificate, key, folder, version] = process.argv.slice(2);

let moving = 0;
let most = 0;
const tls = { cert: fs.readFileSync(certificate), key: fs.readFileSync(key) };
// Calls `answer` with a status and a body.
const serve = (route, answer) => {
  const file = path.join(folder, path.basename(route));
  if (route === "/most") answer(200, Buffer.from(String(most)));
  else if (fs.existsSync(file)) answer(200, fs.readFileSync(file));
  else answer(404, Buffer.alloc(0));
};
const counted = (closing) => {
  most = Math.max(most, ++moving);
  closing.on("close", () => --moving);
};
let server;
if (version === "http/1.1") {
  server = https.createServer(tls, (request, response) => {
    counted(response);
    serve(request.url, (status, body) => {
      response.writeHead(status, { "content-length": body.length });
      response.end(body);
    });
  });
} else {
  server = http2.createSecureServer({ ...tls, allowHTTP1: false });
  server.on("stream", (stream, headers) => {
    counted(stream);
    serve(headers[":path"], (status, body) => {
      stream.respond({ ":status": status, "content-length": body.length });
      stream.end(body);
    });
  });
}
require("./link").listen(server);
