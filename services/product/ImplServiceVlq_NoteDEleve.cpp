#include "services/product/ImplServiceVlq_NoteDEleve.h"

#include "model/assessment/TableVlq_NoteDEleve.h"
#include "services/product/ImplServiceVlq_Devoir.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;
using as::TypeNoteDEleve;
using TService = TServiceNoteDEleve;

namespace {
as::TXiNoteDEleve& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiNoteDEleve(); }
as::TypeNote Note(Cardinal ANote) { return static_cast<as::TypeNote>(ANote & 0xFFFF); }
}  // namespace

TService::TResultat TService::CreerSurModele(const mc::TypeNoteDEleve& ANoteDEleve, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<TypeNoteDEleve>(ANoteDEleve));
  return {};
}

TService::TResultat TService::Creer(Cardinal ANote, Cardinal ANumeroEleve, Cardinal ANumeroDevoir, bool AMAJDevoir,
                                    Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiDevoir()->VerifierReference(ANumeroDevoir, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeNoteDEleve& n) {
    n.Note = Note(ANote);
    n.NumeroEleve = ANumeroEleve;
    n.NumeroDevoir = ANumeroDevoir;
  });
  if (ANumeroCree != 0 && AMAJDevoir) TCumulsDevoir(FBaseXiVlq, *FListeProxies).CalculerMoyenneEtEcartsDuDevoir(ANumeroDevoir);
  return {};
}

TService::TResultat TService::ModifierValeur(Cardinal ANumeroNoteDEleve, Cardinal ANote, bool AMAJDevoir) {
  auto& t = Table(FBaseXiVlq);
  shared::ModifierArticle(t, ANumeroNoteDEleve, [&](TypeNoteDEleve& n) { n.Note = Note(ANote); });
  if (AMAJDevoir)
    TCumulsDevoir(FBaseXiVlq, *FListeProxies).CalculerMoyenneEtEcartsDuDevoir(t.Get(ANumeroNoteDEleve).NumeroDevoir);
  return {};
}

TService::TResultat TService::Supprimer(Cardinal ANumeroNoteDEleve, bool AAvecMAJDevoir) {
  auto& t = Table(FBaseXiVlq);
  const Cardinal devoir = t.Get(ANumeroNoteDEleve).NumeroDevoir;
  t.DetruireCS(ANumeroNoteDEleve);
  if (AAvecMAJDevoir) TCumulsDevoir(FBaseXiVlq, *FListeProxies).CalculerMoyenneEtEcartsDuDevoir(devoir);
  return {};
}

}  // namespace services::product
