#include "model/queries/NomsAlleges.h"

#include <functional>
#include <string>
#include <string_view>

#include "core/Chaines.h"
#include "platform/Collation.h"

namespace model::queries::noms_alleges {

String Allege(String ATexte) {
  core::TMethodesChaine::EnleverCaracteres(ATexte, u" \t-");
  return ATexte;
}

bool EgauxAlleges(String ALigne, StringView ACherche) {
  return core::ComparerSansCasseNiAccents(Allege(std::move(ALigne)), ACherche) == 0;
}

namespace {
// The key's primary level: what a comparison ignoring case and accents
// weighs. The case-blind key is taken for its table, which spares the
// collator for plain texts; its primary bytes end at the first level
// separator, a byte no primary weight holds.
void AjouterPrimaire(StringView ATexte, std::string& ACle) {
  const std::string cle = platform::CleSansCasse(ATexte);
  ACle.append(cle, 0, cle.find('\x01'));
}
}  // namespace

uint64_t Hachage(StringView ANomAllege, StringView APrenomAllege) {
  std::string cle;
  AjouterPrimaire(ANomAllege, cle);
  // No key holds a zero byte: the two names cannot run into each other.
  cle.push_back('\0');
  AjouterPrimaire(APrenomAllege, cle);
  return std::hash<std::string_view>()(cle);
}

}  // namespace model::queries::noms_alleges
