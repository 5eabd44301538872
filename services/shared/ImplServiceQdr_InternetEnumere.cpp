#include "services/shared/ImplServiceQdr_InternetEnumere.h"

#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/shared/TableQdr_InternetListeReponse.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeInternetEnumere;
using model::shared::TypeInternetListeReponse;

namespace {

model::shared::TXiInternetEnumere& Listes(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiInternetEnumere(); }
model::shared::TXiInternetListeReponse& Reponses(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiInternetListeReponse();
}

}  // namespace

// --- the lists

TServiceInternetEnumere::TRes TServiceInternetEnumere::CreerSurModele(const mc::TypeInternetEnumere& AInternetEnumere,
                                                                      Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Listes(FBaseXiQDR), LigneQdrDe<TypeInternetEnumere>(AInternetEnumere));
  return {};
}

TServiceInternetEnumere::TRes TServiceInternetEnumere::Creer(const String& ANom, bool AChoixMultiple,
                                                             Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Listes(FBaseXiQDR), [&](TypeInternetEnumere& l) {
    l.Nom = core::TypeChaineCourte20(ANom);
    l.ChoixMultiple = AChoixMultiple;
  });
  return {};
}

TServiceInternetEnumere::TRes TServiceInternetEnumere::ModifierNom(Cardinal ANumero, const String& ANom) {
  ModifierArticle(Listes(FBaseXiQDR), ANumero, [&](TypeInternetEnumere& l) { l.Nom = core::TypeChaineCourte20(ANom); });
  return {};
}

TServiceInternetEnumere::TRes TServiceInternetEnumere::ModifierChoixMultiple(Cardinal ANumero, bool AChoixMultiple) {
  ModifierArticle(Listes(FBaseXiQDR), ANumero, [&](TypeInternetEnumere& l) { l.ChoixMultiple = AChoixMultiple; });
  return {};
}

TServiceInternetEnumere::TRes TServiceInternetEnumere::Supprimer(Cardinal ANumero) {
  auto& listes = Listes(FBaseXiQDR);
  listes.VerifierReference(ANumero, false);
  EnTransaction(*this, [&] {
    // The news items are rows of the product base; another base has none.
    if (model::queries::TBaseXiVlq* vlq = BaseVlqDe(FBaseXiQDR))
      CascadeParArticle<mc::IServiceInternetInfosDiverses>(
          *FListeProxies, vlq->XiInternetInfosDiverses()->NumerosArticlesDEnumereNumero(ANumero),
          [](auto& s, Cardinal n) { LeverSiErreur(s.ModifierNumeroEnumere(n, 0)); });
    CascadeParArticle<mc::IServiceInternetListeReponse>(
        *FListeProxies, Reponses(FBaseXiQDR).NumerosArticlesDEnumereNumero(ANumero), kSupprimer);
    listes.DetruireCS(ANumero);
  });
  return {};
}

// --- their answers

TServiceInternetListeReponse::TRes TServiceInternetListeReponse::CreerSurModele(
    const mc::TypeInternetListeReponse& AInternetListeReponse, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Reponses(FBaseXiQDR), LigneQdrDe<TypeInternetListeReponse>(AInternetListeReponse));
  return {};
}

TServiceInternetListeReponse::TRes TServiceInternetListeReponse::Creer(Cardinal ANumeroEnumere, Cardinal ARangAffiche,
                                                                       const String& ATexte, Cardinal& ANumeroCree) {
  Listes(FBaseXiQDR).VerifierReference(ANumeroEnumere, false);
  ANumeroCree = CreerArticle(Reponses(FBaseXiQDR), [&](TypeInternetListeReponse& r) {
    r.NumeroEnumere = ANumeroEnumere;
    r.RangAffiche = ARangAffiche;
    r.Texte = core::TypeChaineCourte30(ATexte);
  });
  return {};
}

TServiceInternetListeReponse::TRes TServiceInternetListeReponse::ModifierInternetEnumere(Cardinal ANumero,
                                                                                         Cardinal ANumeroEnumere) {
  Listes(FBaseXiQDR).VerifierReference(ANumeroEnumere, false);
  ModifierArticle(Reponses(FBaseXiQDR), ANumero, [&](TypeInternetListeReponse& r) { r.NumeroEnumere = ANumeroEnumere; });
  return {};
}

TServiceInternetListeReponse::TRes TServiceInternetListeReponse::ModifierRangAffiche(Cardinal ANumero,
                                                                                     Cardinal ARangAffiche) {
  ModifierArticle(Reponses(FBaseXiQDR), ANumero, [&](TypeInternetListeReponse& r) { r.RangAffiche = ARangAffiche; });
  return {};
}

TServiceInternetListeReponse::TRes TServiceInternetListeReponse::ModifierTexte(Cardinal ANumero, const String& ATexte) {
  ModifierArticle(Reponses(FBaseXiQDR), ANumero,
                  [&](TypeInternetListeReponse& r) { r.Texte = core::TypeChaineCourte30(ATexte); });
  return {};
}

TServiceInternetListeReponse::TRes TServiceInternetListeReponse::Supprimer(Cardinal ANumero) {
  auto& reponses = Reponses(FBaseXiQDR);
  reponses.VerifierReference(ANumero, false);
  reponses.DetruireCS(ANumero);
  return {};
}

}  // namespace services::shared
