#include "business/people/RecherchesDiverses.h"

#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "model/shared/TableQdr_Zone.h"

namespace business::people {

using model::shared::TypeGenreInfoMedicale;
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

bool ExisteRelationDossierInfoMedical(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale) {
  if (ANumeroDossierMedical == 0 || ANumeroInfoMedicale == 0) return false;
  auto* t = BaseXiVlqCourante("ExisteRelationDossierInfoMedical").XiRelationDossierInfoMedical();
  if (!t) return false;
  model::shared::TypeRelationDossierInfoMedical cle{};
  cle.NumeroDossierMedical = ANumeroDossierMedical;
  cle.NumeroInfoMedicale = ANumeroInfoMedicale;
  return t->IndexParDossierEtInfo()->TrouverNumero(cle, 2) != 0;
}

void ListeInfosMedicalesDeType(TypeGenreInfoMedicale ATypeInfo, TListeCardinal& AListe) {
  AListe.clear();
  auto* t = BaseXiVlqCourante("ListeInfosMedicalesDeType").XiInfoMedicale();
  if (!t) return;
  model::shared::TypeInfoMedicale cle{}, ligne{};
  cle.TypeInfo = ATypeInfo;
  ParcourirAvecCurseur(t->IndexParTypeEtLibelle(), cle, 1, ligne, [&](Cardinal ANumero) {
    if (!ligne.Libelle.empty()) AListe.push_back(ANumero);
    return false;
  });
}

void ListeAllergies(TListeCardinal& AListe) { ListeInfosMedicalesDeType(TypeGenreInfoMedicale::IFM_Allergie, AListe); }

void ListeRestrictions(TListeCardinal& AListe) {
  ListeInfosMedicalesDeType(TypeGenreInfoMedicale::IFM_Restriction, AListe);
}

String StrInfoMedicaleNumero(Cardinal ANumero) {
  const auto* i = LigneDe(BaseXiVlqCourante("StrInfoMedicaleNumero").XiInfoMedicale(), ANumero);
  return i ? i->Libelle : String();
}

String StrAlimentNumero(Cardinal ANumero) {
  const auto* a = LigneDe(BaseXiVlqCourante("StrAlimentNumero").XiInternetAliment(), ANumero);
  return a ? a->Nom.TexteSansControle() : String();
}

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
