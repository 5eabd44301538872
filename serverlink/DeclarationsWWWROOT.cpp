#include "serverlink/DeclarationsWWWROOT.h"

namespace serverlink {

namespace {
core::String Ascii(const char* t) {
  core::String r;
  for (; *t; ++t) r.push_back(static_cast<char16_t>(static_cast<unsigned char>(*t)));
  return r;
}
}  // namespace

void CopierDeclarationsWWWROOT(TypeTableDeclarationsWWWROOT& destination) {
  for (int i = 0; i < kNombreDeclarationsWWWROOT; ++i) {
    const char* const* e = TableDeclarationsWWWROOT[i];
    auto& d = destination[static_cast<size_t>(i)];
    core::String* textes[] = {&d.Chemin, &d.CheminVersionne, &d.CheckSum, &d.Espaces,
                              &d.Taille, &d.Media,           &d.Progression};
    for (int k = 0; k < 7; ++k) *textes[k] = Ascii(e[k]);
  }
}

}  // namespace serverlink
