// An HTTP server on the listening socket that it inherits as descriptor 3.
//   node http_server.js SECRET_KEY
const crypto = require("crypto");
const secret = process.argv[2];

const sha256 = (data) => crypto.createHash("sha256").update(data).digest("hex");
const hmac = (key, data) => crypto.createHmac("sha256", key).update(data).digest();

// Signature Version 4, checked as an object store does.
function isSigned({ method, url, headers }, body) {
  const [, scope, names, signature] =
    /Credential=[^/]+\/(.+), SignedHeaders=(.+), Signature=(.+)/.exec(headers.authorization);
  const lines = names.split(";").map((name) => `${name}:${headers[name]}\n`).join("");
  const canonical = [method, url, "", lines, names, sha256(body)].join("\n");
  const text = ["AWS4-HMAC-SHA256", headers["x-amz-date"], scope, sha256(canonical)].join("\n");
  return hmac(scope.split("/").reduce(hmac, "AWS4" + secret), text).toString("hex") === signature;
}

// Ten bytes a second, for ever.
function trickle(response, headers) {
  response.writeHead(200, headers);
  const drip = setInterval(() => (response.destroyed ? clearInterval(drip) : response.write("x")), 100);
}
const trickleWithoutLength = (response) => trickle(response, {});

let unfinished;
const routes = {
  "/file": (request, response) => response.end("0123456789"),
  "/later": (request, response) => setTimeout(() => response.end(), 100),
  "/moved": (request, response) => response.writeHead(302, { Location: "/file" }).end(),
  "/escape": (request, response) => response.writeHead(302, { Location: "file:///etc/passwd" }).end(),
  "/half": (request, response) => {
    unfinished = response.writeHead(200, { "Content-Length": 10 });
    unfinished.write("01234");
  },
  "/break": (request, response) => {
    unfinished.destroy();
    response.end();
  },
  // A body that never ends, sent as fast as it is taken.
  "/endless": (request, response) => {
    const piece = Buffer.alloc(64 << 10, "x");
    const more = () => {
      while (!response.destroyed && response.write(piece));
    };
    response.writeHead(200).on("drain", more);
    more();
  },
  // Ten bytes a second of a listed thousand, or of a million.
  "/trickle": (request, response) => trickle(response, { "Content-Length": 1000 }),
  "/trickled-megabyte": (request, response) => trickle(response, { "Content-Length": 1000000 }),
  "/drip": (request, response) => trickle(response, {}),
  // A replay store: one that trickles without a length, one larger than a replay, and one of the
  // size of the busiest honest match's.
  "/replays/010000000000000000000000": (request, response) => trickleWithoutLength(response),
  "/replays/020000000000000000000000": (request, response) => {
    response.writeHead(200, { "Content-Length": (12 << 20) + 1 }).write("0123456789");
  },
  "/replays/030000000000000000000000": (request, response) => response.end(Buffer.alloc(2200000, "r")),
  "/announced": (request, response) => {
    response.writeHead(200, { "Content-Length": 400 << 20 }).write("0123456789");
  },
  // A content host's configuration.
  "/resources/Live/no-cache/aos/Config.ccs": (request, response) => trickleWithoutLength(response),
  "/form": (request, response, body) =>
    response.end(JSON.stringify([...new URLSearchParams(body.toString())])),
  "/bucket/object": (request, response, body) =>
    response.writeHead(isSigned(request, body) ? 200 : 403).end(request.headers["content-type"]),
};
const notFound = (request, response) => response.writeHead(404).end();

require("http")
  .createServer(async (request, response) => {
    const chunks = [];
    for await (const chunk of request) chunks.push(chunk);
    (routes[request.url] || notFound)(request, response, Buffer.concat(chunks));
  })
  .listen({ fd: 3 });
