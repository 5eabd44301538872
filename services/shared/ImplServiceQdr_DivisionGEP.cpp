#include "services/shared/ImplServiceQdr_DivisionGEP.h"

#include <algorithm>
#include <unordered_map>

#include "model/shared/TableQdr_DivisionGEP.h"

namespace services::shared {

using D = ms::TypeDivisionGEP;

void TServiceDivisionGEP::CreerSurModele(const mc::TypeDivisionGEP& ADivisionGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<D>(ADivisionGEP));
}

void TServiceDivisionGEP::ModifierNom(Cardinal ANumeroDivisionGEP, const String& ANom) {
  ModifierArticle(Table(), ANumeroDivisionGEP, [&](D& d) { d.Nom = ANom; });
}

void TServiceDivisionGEP::ModifierEffectif(Cardinal ANumeroDivisionGEP, Cardinal AEffectif) {
  ModifierArticle(Table(), ANumeroDivisionGEP, [&](D& d) { d.Effectif = AEffectif; });
}

void TServiceDivisionGEP::ModifierProfesseurGEP(Cardinal ANumeroDivisionGEP, Cardinal ANumeroProfPrincipal) {
  VerifierReference(*BaseQdr(FBaseXiQDR).XiProfesseurGEP(), ANumeroProfPrincipal, true);
  ModifierArticle(Table(), ANumeroDivisionGEP, [&](D& d) { d.NumeroProfPrincipal = ANumeroProfPrincipal; });
}

TRef<core::IResultat> TServiceDivisionGEP::ModifierProfesseurGEPTableau(const core::TCardinalDynArray& ATableauDivisions,
                                                                        Cardinal ANumeroProfPrincipal,
                                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauDivisions, AOption,
                         [&](Cardinal n) { ModifierProfesseurGEP(n, ANumeroProfPrincipal); });
}

void TServiceDivisionGEP::ModifierTraite(Cardinal ANumeroDivisionGEP, bool ATraite) {
  ModifierArticle(Table(), ANumeroDivisionGEP, [&](D& d) { d.Traite = ATraite; });
}

TRef<core::IResultat> TServiceDivisionGEP::ModifierTraiteTableau(const core::TCardinalDynArray& ATableauDivisions,
                                                                 bool ATraite, TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauDivisions, AOption, [&](Cardinal n) { ModifierTraite(n, ATraite); });
}

void TServiceDivisionGEP::ModifierANFF(Cardinal ANumeroDivisionGEP, const String& AANFF) {
  ModifierArticle(Table(), ANumeroDivisionGEP, [&](D& d) { d.ANFF = AANFF; });
}

void TServiceDivisionGEP::ModifierEtablissementBase(Cardinal ANumeroDivisionGEP, Cardinal ANumeroEtablissementBase) {
  VerifierReference(*BaseQdr(FBaseXiQDR).XiEtablissementBase(), ANumeroEtablissementBase, false);
  ModifierArticle(Table(), ANumeroDivisionGEP, [&](D& d) { d.NumeroEtablissementBase = ANumeroEtablissementBase; });
}

void TServiceDivisionGEP::ModifierContrat(Cardinal ANumeroDivisionGEP, Cardinal ANumeroContrat) {
  VerifierReference(*BaseQdr(FBaseXiQDR).XiContrat(), ANumeroContrat, true);
  ModifierArticle(Table(), ANumeroDivisionGEP, [&](D& d) { d.NumeroContrat = ANumeroContrat; });
}

TRef<core::IResultat> TServiceDivisionGEP::ModifierContratTableau(const core::TCardinalDynArray& ATableauDivisions,
                                                                  Cardinal ANumeroContrat,
                                                                  TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauDivisions, AOption, [&](Cardinal n) { ModifierContrat(n, ANumeroContrat); });
}

void TServiceDivisionGEP::Supprimer(Cardinal ANumeroDivisionGEP) {
  VerifierReference(Table(), ANumeroDivisionGEP, false);
  Table().Get(ANumeroDivisionGEP);
  EnTransaction(*this, [&] { Table().DetruireCS(ANumeroDivisionGEP); });
}

TRef<core::IResultat> TServiceDivisionGEP::SupprimerTableau(const core::TCardinalDynArray& ATableauDivisionsGEP,
                                                            TypeOptionOperationTableau AOption) {
  // Ranks in the index; a number naming no row sorts last, so is tried first.
  std::unordered_map<Cardinal, std::size_t> rangs;
  const core::TCardinalDynArray ordreIndex = Table().IndexParEtablissementBasePartieEtNom()->NumerosArticles();
  for (std::size_t i = 0; i < ordreIndex.size(); ++i) rangs.emplace(ordreIndex[i], i);
  const auto rang = [&](Cardinal n) {
    const auto it = rangs.find(n);
    return it == rangs.end() ? ordreIndex.size() : it->second;
  };
  core::TCardinalDynArray ordre = ATableauDivisionsGEP;
  std::stable_sort(ordre.begin(), ordre.end(), [&](Cardinal a, Cardinal b) { return rang(a) < rang(b); });
  std::reverse(ordre.begin(), ordre.end());
  return shared::SupprimerTableau(Table(), ordre, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared
