#include "services/shared/ImplServiceQdr_Civilite.h"

#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_ResponsableGEP.h"
#include "services/shared/ImplServiceQdr_ResponsableGEP.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeCivilite;

namespace {

model::shared::TXiCivilite& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiCivilite(); }

}  // namespace

TServiceCivilite::TRes TServiceCivilite::CreerSurModele(const mc::TypeCivilite& ACivilite, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeCivilite>(ACivilite));
  return {};
}

TServiceCivilite::TRes TServiceCivilite::Creer(const core::String& ANomCivilite, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeCivilite& c) { c.Nom = ANomCivilite; });
  return {};
}

TServiceCivilite::TRes TServiceCivilite::ModifierNom(Cardinal ANumeroCivilite, const core::String& ANom) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroCivilite, [&](TypeCivilite& c) { c.Nom = ANom; });
  return {};
}

TServiceCivilite::TRes TServiceCivilite::ModifierOrigineCreation(Cardinal ANumeroCivilite,
                                                                 mc::TypeOrigineCreationCivilite AOrigineCreation) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroCivilite, [&](TypeCivilite& c) {
    c.OrigineCreation = static_cast<model::shared::TypeOrigineCreationCivilite>(AOrigineCreation);
  });
  return {};
}

TServiceCivilite::TRes TServiceCivilite::Supprimer(Cardinal ANumeroCivilite) {
  const Cardinal n = ANumeroCivilite;
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(n, false);
  SupprimerArticle(*this, table, n, [&] {
    const auto& l = *FListeProxies;
    auto& b = BaseQdr(FBaseXiQDR);
    DetacherTableau<mc::IServiceInspecteurPedagogique>(
        l, LignesQuiNomment(*b.XiInspecteurPedagogique(), &model::shared::TypeInspecteurPedagogique::NumeroCivilite, n),
        &mc::IServiceInspecteurPedagogique::ModifierCiviliteTableau);
    DetacherTableau<mc::IServiceResponsable>(l, b.XiResponsable()->NumerosArticlesDeCiviliteNumero(n),
                                             &mc::IServiceResponsable::ModifierCiviliteTableau);
    DetacherTableau<mc::IServicePersonnel>(l, b.XiPersonnel()->NumerosArticlesDeCiviliteNumero(n),
                                           &mc::IServicePersonnel::ModifierCiviliteTableau);
    DetacherTableau<mc::IServiceProfesseur>(l, b.XiProfesseur()->NumerosArticlesDeCiviliteNumero(n),
                                            &mc::IServiceProfesseur::ModifierCiviliteTableau);
    DetacherTableau<IServiceResponsableGEP>(l, b.XiResponsableGEP()->NumerosArticlesDeCiviliteNumero(n),
                                            &IServiceResponsableGEP::ModifierCiviliteTableau);
    if (auto* vlq = BaseVlqDe(FBaseXiQDR)) {
      ExecuterEtapeEnAttente(TypeEtapeEnAttente::DetacherCiviliteMaitresDeStage, *vlq, l, n);
      ExecuterEtapeEnAttente(TypeEtapeEnAttente::DetacherCiviliteResponsablesEntreprises, *vlq, l, n);
    }
  });
  return {};
}

}  // namespace services::shared
