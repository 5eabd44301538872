#include "services/shared/ImplServiceQdr_MEFStat4GEP.h"

#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_MEFStat4GEP.h"

namespace services::shared {

using S = ms::TypeMEFStat4GEP;

void TServiceMEFStat4GEP::CreerSurModele(const mc::TypeMEFStat4GEP& AMEFStat4GEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<S>(AMEFStat4GEP));
}

void TServiceMEFStat4GEP::Creer(const String& ACode, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](S& s) { s.Code = ACode; });
}

void TServiceMEFStat4GEP::ModifierIndemnitePP(Cardinal ANumeroMEFStat4GEP, bool AIndemnitePP) {
  ModifierArticle(Table(), ANumeroMEFStat4GEP, [&](S& s) { s.IndemnitePP = AIndemnitePP; });
}

void TServiceMEFStat4GEP::Supprimer(Cardinal ANumeroMEFStat4GEP) {
  EnTransaction(*this, [&] {
    VerifierReference(Table(), ANumeroMEFStat4GEP, false);
    ms::TXiMEFGEP& mefs = *BaseQdr(FBaseXiQDR).XiMEFGEP();
    core::TCardinalDynArray rattaches;
    for (Cardinal n : mefs)
      if (mefs.Lire(n)->NumeroMEFStat4 == ANumeroMEFStat4GEP) rattaches.push_back(n);
    if (!rattaches.empty())
      LeverSiErreur(mc::GetServiceMEFGEP(*FListeProxies)
                        ->ModifierMEFStat4Tableau(rattaches, 0, TypeOptionOperationTableau::OOT_AnnulerSiErreur));
    Table().DetruireCS(ANumeroMEFStat4GEP);
  });
}

}  // namespace services::shared
