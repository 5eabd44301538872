#include "services/shared/ImplServiceQdr_Pays.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/Requetes_Personne.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypePays;

namespace {

model::shared::TXiPays& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiPays(); }

}  // namespace

void TServicePays::CreerSurModele(const mc::TypePays& APays, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypePays>(APays));
}

void TServicePays::Creer(const core::String& ANom, const core::String& ANationalite, const core::String& ACode,
                         Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypePays& p) {
    p.Nom = ANom;
    p.Nationalite = ANationalite;
    p.Code = ACode;
  });
}

void TServicePays::ModifierNom(Cardinal ANumeroPays, const core::String& ANom) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroPays, [&](TypePays& p) { p.Nom = ANom; });
}

void TServicePays::ModifierNationalite(Cardinal ANumeroPays, const core::String& ANationalite) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroPays, [&](TypePays& p) { p.Nationalite = ANationalite; });
}

void TServicePays::ModifierCode(Cardinal ANumeroPays, const core::String& ACode) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroPays, [&](TypePays& p) { p.Code = ACode; });
}

void TServicePays::Supprimer(Cardinal ANumeroPays) {
  const Cardinal n = ANumeroPays;
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(n, false);
  EnTransaction(*this, [&] {
    const auto& l = *FListeProxies;
    auto& b = BaseQdr(FBaseXiQDR);
    // Teachers are found through their contact rows: looked up before those
    // rows lose the country, or none would be left to clear. One pass over
    // the teachers, not one per contact row.
    const auto contacts = LignesQuiNomment(*b.XiCoordonnees(), &model::shared::TypeCoordonnees::NumeroPays, n);
    const TCardinalDynArray professeurs = b.RequetesPersonne()->NumerosProfesseurDePaysNumero(n);
    DetacherTableau<mc::IServiceCoordonnees>(l, contacts, &mc::IServiceCoordonnees::ModifierNumeroPaysTableau);
    DetacherTableau<mc::IServiceProfesseur>(l, professeurs, &mc::IServiceProfesseur::ModifierPaysTableau);
    if (auto* vlq = BaseVlqDe(FBaseXiQDR)) {
      ExecuterEtapeEnAttente(TypeEtapeEnAttente::DetacherLieuxDePays, *vlq, l, n);
      auto& eleves = *vlq->XiEleve();
      DetacherTableau<mc::IServiceEleve>(l, eleves.NumerosArticlesDePaysNatNumero(n),
                                         &mc::IServiceEleve::ModifierNationaliteTableau);
      DetacherTableau<mc::IServiceEleve>(l, eleves.NumerosArticlesDePaysNumero(n),
                                         &mc::IServiceEleve::ModifierPaysTableau);
      ExecuterEtapeEnAttente(TypeEtapeEnAttente::DetacherEntreprisesDePays, *vlq, l, n);
    }
    table.DetruireCS(n);
  });
}

}  // namespace services::shared
