/*
 * Turns baked content into the files of a content server and writes them to disk. `ServerFiles`
 * wraps the table pack and each bundle in an archive with an encrypted archive inside, and notes
 * the hash and size of each in a table as it goes. That table and the configuration are encrypted
 * last, once all entries are known. `Mirror` is independent of this and makes a folder match any
 * set of files.
 */
#include "tools/content/pack.h"

#include <fmt/core.h>

#include "core/build_info.h"
#include "core/cipher.h"
#include "core/encryptor.h"
#include "core/error.h"
#include "core/files.h"

namespace content {
namespace {

constexpr const char* kTablePack = "ccs.pak";

core::Bytes Encrypted(core::ByteSpan plain) {
    auto encrypted = PatchTool::Encryptor::EncryptByteArray(plain);
    if (!encrypted) throw core::Error("the content cannot be encrypted");
    return std::move(*encrypted);
}

// The result has two layers: an outer archive that is not encrypted, and in it the encrypted
// archive of all texts. The "text_" tables are therefore present twice, once readable and once
// sealed.
core::Bytes TablePack(const core::ArchiveFiles& texts) {
    core::ArchiveFiles outer{{kTablePack, Encrypted(core::WriteArchive(texts))}};
    // A change of language reads the text tables without decrypting the pack.
    for (const auto& text : texts) {
        if (text.first.starts_with("text_")) outer.insert(text);
    }
    return core::WriteArchive(outer);
}

/// The game knows an envelope by the "bytes" in its one asset's name.
core::Bytes Envelope(const std::string& name, const core::ArchiveFiles& files) {
    return core::WriteArchive({{name + ".bytes", Encrypted(core::WriteArchive(files))}});
}

}  // namespace

core::ArchiveFiles ServerFiles(const Baked& baked, const std::string& gate_url,
                               const std::string& content_url) {
    core::ArchiveFiles server;
    std::string hash_table;
    const auto offer = [&](const std::string& name, core::Bytes bytes) {
        // The hash and size are those of the final, wrapped bytes, and must be taken before the
        // next line moves them away.
        hash_table += fmt::format("{}|{}|{}\n", name, core::ToHex(core::Md5(bytes)), bytes.size());
        server["aos/" + name] = std::move(bytes);
    };
    offer(kTablePack, TablePack(baked.table_pack));
    for (const auto& [name, files] : baked.bundles) offer(name, Envelope(name, files));

    const std::string config =
        fmt::format("AOS@@0,live,{},{},{}/", core::ProjectVersion(), gate_url, content_url);
    server["no-cache/aos/HashTable.ccs"] = Encrypted(core::AsBytes(hash_table));
    server["no-cache/aos/Config.ccs"] = Encrypted(core::AsBytes(config));
    return server;
}

// A missing file reads as no value, which differs even from empty content, so it is written too.
// Unchanged files keep their modification time.
void Mirror(const core::ArchiveFiles& files, const std::filesystem::path& folder) {
    for (const auto& [name, bytes] : files) {
        if (core::ReadFile(folder / name) != bytes &&
            !core::WriteFileAtomically(folder / name, bytes)) {
            throw core::Error("cannot write " + (folder / name).string());
        }
    }
    // Stale files go only after all writes have succeeded, so a failed write throws before
    // anything is deleted.
    for (const std::string& name : core::FilesUnder(folder)) {
        if (!files.contains(name)) std::filesystem::remove(folder / name);
    }
}

}  // namespace content
