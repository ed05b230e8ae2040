#pragma once
// Which certificate authorities the desktop's https transfers trust: the system's bundle, or in
// its place only those of one PEM file (a private server's own authority). Either way a server's
// certificate and its name are checked; nothing here turns that off. The browser's fetch trusts
// what the browser trusts and has no such setting.
#include <string>

namespace engine::web_trust {

// Transfers started from now on trust only the authorities in caFile; an empty path brings back
// the system's bundle, as WebRequests::Reset does. A file that cannot be read fails each https
// transfer with an error that names it.
void UseCaFile(std::string caFile);

}  // namespace engine::web_trust
