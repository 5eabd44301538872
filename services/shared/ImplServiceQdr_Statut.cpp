#include "services/shared/ImplServiceQdr_Statut.h"

#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Statut.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeStatut;
using model::shared::TypeStatutProfesseur;

namespace {

model::shared::TXiStatut& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiStatut(); }

}  // namespace

void TServiceStatut::CreerSurModele(const mc::TypeStatut& AStatut, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeStatut>(AStatut));
}

void TServiceStatut::Creer(const core::String& ALibelle, mc::TypeStatutProfesseur AStatut,
                           mc::TypeOrigineCreationStatutProfesseur AOrigineCreation, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeStatut& s) {
    s.Libelle = ALibelle;
    s.Statut = Enumere<TypeStatutProfesseur>(AStatut);
    s.OrigineCreation = Enumere<model::shared::TypeOrigineCreationStatutProfesseur>(AOrigineCreation);
  });
}

void TServiceStatut::ModifierLibelle(Cardinal ANumeroStatut, const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroStatut, [&](TypeStatut& s) { s.Libelle = ALibelle; });
}

void TServiceStatut::ModifierStatut(Cardinal ANumeroStatut, mc::TypeStatutProfesseur AStatut) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroStatut,
                            [&](TypeStatut& s) { s.Statut = Enumere<TypeStatutProfesseur>(AStatut); });
}

void TServiceStatut::Supprimer(Cardinal ANumeroStatut) {
  auto& b = BaseQdr(FBaseXiQDR);
  auto& table = *b.XiStatut();
  SupprimerArticle(*this, table, ANumeroStatut, [&] {
    const Cardinal definitif = table.NumeroStatutDefinitif();
    Cascade<mc::IServiceProfesseur>(*FListeProxies, b.XiProfesseur()->NumerosArticlesDeStatutNumero(ANumeroStatut),
                                    [&](mc::IServiceProfesseur& s, const TCardinalDynArray& t) {
                                      LeverSiErreur(s.ModifierStatutTableau(t, definitif, kAnnulerSiErreur));
                                    });
  });
}

}  // namespace services::shared
