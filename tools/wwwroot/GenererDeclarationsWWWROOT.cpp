// Writes the compiled-in table of the published web-client files from its
// manifest and the deployed files: for each manifest line
// (path|version|spaces|size|media|progression, in table order) one entry of
// seven texts, the deployed name carrying "-version" before its extension,
// the digest the lower-case MD5 of the deployed file, the size the
// manifest's when it gives one, else the file's.
//   GenererDeclarationsWWWROOT MANIFEST WWWROOT OUTPUT.cpp
// Refuses (exit 1) a line without six fields, a size that is not decimal
// digits, a path outside the allowed characters, a missing file, and a
// manifest that does not hold exactly 226 entries.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Crypto.h"
#include "platform/Hexa.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kNombre = 226;

std::vector<std::string> Champs(const std::string& ligne) {
  std::vector<std::string> r(1);
  for (char c : ligne) {
    if (c == '|')
      r.emplace_back();
    else
      r.back().push_back(c);
  }
  return r;
}

bool CheminValide(const std::string& p) {
  if (p.empty() || p[0] == '\\' || p.find("..") != std::string::npos) return false;
  for (unsigned char c : p)
    if (!std::isalnum(c) && c != '\\' && c != '.' && c != '_' && c != '-' && c != '+') return false;
  return true;
}

bool Chiffres(const std::string& t) { return !t.empty() && t.find_first_not_of("0123456789") == std::string::npos; }

std::string Versionne(const std::string& chemin, const std::string& version) {
  if (version.empty()) return chemin;
  const size_t point = chemin.rfind('.');
  return chemin.substr(0, point) + "-" + version + chemin.substr(point);
}

std::string Litteral(const std::string& t) {
  std::string r = "\"";
  for (char c : t) {
    if (c == '\\' || c == '"') r.push_back('\\');
    r.push_back(c);
  }
  return r + "\"";
}

int Refuser(size_t ligne, const std::string& raison) {
  std::fprintf(stderr, "manifeste, ligne %zu : %s\n", ligne, raison.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage : %s MANIFESTE WWWROOT SORTIE.cpp\n", argv[0]);
    return 2;
  }
  std::ifstream manifeste(argv[1]);
  if (!manifeste) return Refuser(0, std::string("illisible : ") + argv[1]);
  const fs::path racine = argv[2];
  std::ostringstream sortie;
  sortie << "// Generated from serverlink/DeclarationsWWWROOT.manifest and web/protocol/wwwroot: do not edit.\n"
            "#include \"serverlink/DeclarationsWWWROOT.h\"\n\nnamespace serverlink {\n\n"
            "const char* const TableDeclarationsWWWROOT[kNombreDeclarationsWWWROOT][7] = {\n";
  std::string ligne;
  size_t numero = 0, entrees = 0;
  while (std::getline(manifeste, ligne)) {
    ++numero;
    if (ligne.empty() || ligne[0] == '#') continue;
    const auto c = Champs(ligne);
    if (c.size() != 6) return Refuser(numero, "six champs attendus");
    const std::string& chemin = c[0];
    if (!CheminValide(chemin)) return Refuser(numero, "chemin invalide " + chemin);
    if (!c[1].empty() && !Chiffres(c[1])) return Refuser(numero, "version invalide " + c[1]);
    if (!c[3].empty() && !Chiffres(c[3])) return Refuser(numero, "taille invalide " + c[3]);
    const std::string deploye = Versionne(chemin, c[1]);
    std::string relatif = deploye;
    for (char& ch : relatif)
      if (ch == '\\') ch = '/';
    std::ifstream f(racine / relatif, std::ios::binary);
    if (!f) return Refuser(numero, "fichier absent " + (racine / relatif).string());
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto md5 = platform::Md5(octets);
    const std::string taille = c[3].empty() ? std::to_string(octets.size()) : c[3];
    sortie << "    {" << Litteral(chemin) << ", " << Litteral(deploye) << ", " << Litteral(platform::EnHexa(md5.data(), md5.size()))
           << ", " << Litteral(c[2]) << ", " << Litteral(taille) << ", " << Litteral(c[4]) << ", " << Litteral(c[5])
           << "},\n";
    ++entrees;
  }
  if (entrees != kNombre) return Refuser(numero, std::to_string(entrees) + " entrées au lieu de 226");
  sortie << "};\n\n}  // namespace serverlink\n";
  // Rewritten only when it changes, so that nothing recompiles for nothing.
  std::ifstream ancien(argv[3], std::ios::binary);
  const std::string texte = sortie.str();
  if (ancien && std::string((std::istreambuf_iterator<char>(ancien)), std::istreambuf_iterator<char>()) == texte)
    return 0;
  std::ofstream(argv[3], std::ios::binary) << texte;
  return 0;
}
