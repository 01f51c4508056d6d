// Serves a server on the listening socket that the script inherits as descriptor 3. With
// LINK_RATE set, what goes to the clients passes a link of that many bytes a second that all their
// connections share, as a slow mobile link would; what they send goes through at once.
const net = require("net");

const kTickMs = 10;
// What a late tick may send at once, so that a busy machine does not turn into a fast link.
const kLongestCatchUpMs = 50;
const kFullQueue = 64 << 10;

function throttle(server, rate) {
  const links = new Set();
  let last = Date.now();
  setInterval(() => {
    const now = Date.now();
    let budget = (rate * Math.min(now - last, kLongestCatchUpMs)) / 1000;
    last = now;
    // Shared out evenly among the connections that have something to send.
    for (let waiting = [...links].filter((link) => link.queued > 0); budget >= 1 && waiting.length; ) {
      const share = Math.max(1, Math.floor(budget / waiting.length));
      for (const link of waiting) {
        const piece = link.take(Math.min(share, budget));
        budget -= piece.length;
        link.client.write(piece);
      }
      waiting = waiting.filter((link) => link.queued > 0);
    }
    for (const link of links) link.settle();
  }, kTickMs);

  return (client) => {
    const upstream = net.connect(server.address().port, "127.0.0.1");
    const link = {
      client,
      chunks: [],
      queued: 0,
      ended: false,
      take(size) {
        const parts = [];
        while (size > 0 && this.chunks.length) {
          const head = this.chunks[0];
          const part = head.subarray(0, size);
          parts.push(part);
          size -= part.length;
          this.queued -= part.length;
          if (part.length === head.length) this.chunks.shift();
          else this.chunks[0] = head.subarray(part.length);
        }
        return Buffer.concat(parts);
      },
      settle() {
        if (this.queued < kFullQueue) upstream.resume();
        if (this.ended && this.queued === 0) {
          links.delete(this);
          client.end();
        }
      },
    };
    links.add(link);
    client.pipe(upstream);
    upstream.on("data", (data) => {
      link.chunks.push(data);
      link.queued += data.length;
      if (link.queued >= kFullQueue) upstream.pause();
    });
    upstream.on("end", () => (link.ended = true));
    const drop = () => {
      links.delete(link);
      client.destroy();
      upstream.destroy();
    };
    upstream.on("error", drop);
    client.on("error", drop);
    client.on("close", drop);
  };
}

module.exports.listen = (server) => {
  const rate = Number(process.env.LINK_RATE);
  if (!rate) return server.listen({ fd: 3 });
  server.listen({ host: "127.0.0.1", port: 0 }, () =>
    net.createServer(throttle(server, rate)).listen({ fd: 3 }),
  );
};
