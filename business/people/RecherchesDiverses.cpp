#include "business/people/RecherchesDiverses.h"

#include "model/shared/TableQdr_SurMatiere.h"
#include "model/shared/TableQdr_Zone.h"

namespace business::people {

using model::shared::TypeGenrePlat;

TypeGenrePlat GenrePlatDeRang(Cardinal ARang) {
  static constexpr TypeGenrePlat kOrdre[] = {TypeGenrePlat::Entree,         TypeGenrePlat::PlatPrincipal,
                                             TypeGenrePlat::Accompagnement, TypeGenrePlat::Boisson,
                                             TypeGenrePlat::Fromage,        TypeGenrePlat::Dessert};
  return ARang >= 1 && ARang <= std::size(kOrdre) ? kOrdre[ARang - 1] : TypeGenrePlat::Entree;
}

namespace {
template <class T>
auto LigneDe(T* ATable, Cardinal ANumero) -> decltype(ATable->Lire(ANumero)) {
  return ATable && ANumero ? ATable->Lire(ANumero) : nullptr;
}
}  // namespace

Cardinal IdentSurMatiere(Cardinal ANumero) {
  const auto* s = LigneDe(BaseXiVlqCourante("IdentSurMatiere").XiSurMatiere(), ANumero);
  return s ? s->Ident : 0;
}

String StrSurMatiereNumero(Cardinal ANumero) {
  const auto* s = LigneDe(BaseXiVlqCourante("StrSurMatiereNumero").XiSurMatiere(), ANumero);
  return s ? s->Libelle.TexteSansControle() : String();
}

Cardinal NumeroZoneDIdent(Cardinal AIdent) {
  auto* t = BaseXiVlqCourante("NumeroZoneDIdent").XiZone();
  if (!t || !AIdent) return 0;
  const Cardinal n = t->IdentEnNumero(AIdent);
  return n && t->AccederParNumero(n) ? n : 0;
}

bool ChercherZoneDIdent(Cardinal AIdent) { return NumeroZoneDIdent(AIdent) != 0; }

Cardinal IdentZone(Cardinal ANumero) {
  const auto* z = LigneDe(BaseXiVlqCourante("IdentZone").XiZone(), ANumero);
  return z ? z->Ident : 0;
}

String StrZoneNumero(Cardinal ANumero) {
  const auto* z = LigneDe(BaseXiVlqCourante("StrZoneNumero").XiZone(), ANumero);
  return z ? z->Libelle.TexteSansControle() : String();
}

}  // namespace business::people
