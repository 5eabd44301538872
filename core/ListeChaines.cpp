#include "core/ListeChaines.h"

namespace core {

String Joindre(const ListeString& AListe, StringView ASeparateur) {
  String r;
  for (const String& s : AListe) {
    if (!r.empty()) r += ASeparateur;
    r += s;
  }
  return r;
}

}  // namespace core
