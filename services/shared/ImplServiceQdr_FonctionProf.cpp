#include "services/shared/ImplServiceQdr_FonctionProf.h"

#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeFonctionProf;

namespace {

model::shared::TXiFonctionProf& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiFonctionProf(); }

}  // namespace

void TServiceFonctionProf::CreerSurModele(const mc::TypeFonctionProf& AFonctionProf, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeFonctionProf>(AFonctionProf));
}

void TServiceFonctionProf::Creer(mc::TypeOrigineCreationFonctionProf AOrigineCreation, const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeFonctionProf& x) {
    x.OrigineCreation = static_cast<model::shared::TypeOrigineCreationFonctionProf>(AOrigineCreation);
    x.Libelle = ALibelle;
  });
}

void TServiceFonctionProf::ModifierLibelle(Cardinal ANumeroFonctionProf, const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroFonctionProf, [&](TypeFonctionProf& x) { x.Libelle = ALibelle; });
}

void TServiceFonctionProf::Supprimer(Cardinal ANumeroFonctionProf) {
  const Cardinal n = ANumeroFonctionProf;
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(n, false);
  SupprimerArticle(*this, table, n, [&] {
    DetacherTableau<mc::IServiceProfesseur>(*FListeProxies,
                                            BaseQdr(FBaseXiQDR).XiProfesseur()->NumerosArticlesDeFonctionProfNumero(n),
                                            &mc::IServiceProfesseur::ModifierFonctionProfTableau);
  });
}

}  // namespace services::shared
