#include <functional>

#include "compare/comparers/ComparateursQdr.h"
#include "compare/comparers/TextesComparaison.h"
#include "business/people/VlqResponsable.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Personne.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_Ville.h"
#include "platform/Collation.h"

namespace compare {

namespace sh = model::shared;

namespace {

// What is read of a guardian in one base.
struct TResponsableLu {
  sh::TypeResponsable Ligne;
  sh::TypeCoordonnees Coordonnees;
  sh::TypeAuthentifiant Authentifiant;
  sh::TypeAuthentifiant AuthentifiantENT;
  Cardinal IdentVille = 0, IdentPays = 0, IdentSituation = 0, IdentCivilite = 0, IdentProfession = 0;

  TResponsableLu(TBaseXiQdr& ABase, Cardinal ANumero)
      : Ligne(ABase.XiResponsable()->Get(ANumero)),
        Coordonnees(ABase.XiResponsable()->GetCoordonnees(ANumero)),
        Authentifiant(ABase.RequetesAuthentifiant()->GetAuthentifiantDeResponsable(ANumero)),
        AuthentifiantENT(ABase.RequetesAuthentifiant()->GetAuthentifiantENTDeResponsable(ANumero)),
        IdentVille(IdentDe(ABase.XiVille(), Coordonnees.NumeroVille)),
        IdentPays(IdentDe(ABase.XiPays(), Coordonnees.NumeroPays)),
        IdentSituation(IdentDe(ABase.XiSituation(), Ligne.NumeroSituation)),
        IdentCivilite(IdentDe(ABase.XiCivilite(), Ligne.NumeroCivilite)),
        IdentProfession(IdentDe(ABase.XiProfession(), Ligne.NumeroProfession)) {}
};

// One compared item: equal, and its message when not.
struct TItemResponsable {
  std::function<bool(const TResponsableLu&, const TResponsableLu&)> FEgaux;
  std::function<String(const TResponsableLu&, const TResponsableLu&)> FMessage;
};

// "Article1.<nom> = v1 et Article2.<nom> = v2" (APrefixe1 and APrefixe2 carry
// the spacing of each message).
template <class F>
TItemResponsable Item(const char16_t* APrefixe1, const char16_t* APrefixe2, F AValeur) {
  return {[AValeur](const TResponsableLu& A, const TResponsableLu& B) { return AValeur(A) == AValeur(B); },
          [APrefixe1, APrefixe2, AValeur](const TResponsableLu& A, const TResponsableLu& B) {
            return String(APrefixe1) + AValeur(A) + APrefixe2 + AValeur(B);
          }};
}
template <class F>
TItemResponsable Item(const char16_t* ANom, F AValeur) {
  return {[AValeur](const TResponsableLu& A, const TResponsableLu& B) { return AValeur(A) == AValeur(B); },
          [ANom, AValeur](const TResponsableLu& A, const TResponsableLu& B) {
            return u"Article1." + String(ANom) + u" = " + AValeur(A) + u" et Article2." + ANom + u" = " + AValeur(B);
          }};
}
TItemResponsable ItemDrapeau(const char16_t* ANom, bool sh::TypeCoordonnees::*AChamp) {
  return {[AChamp](const TResponsableLu& A, const TResponsableLu& B) {
            return A.Coordonnees.*AChamp == B.Coordonnees.*AChamp;
          },
          [ANom](const TResponsableLu&, const TResponsableLu&) {
            return u"Les " + String(ANom) + u" des responsables sont différents";
          }};
}
TItemResponsable ItemLogin(const char16_t* ANom, core::TypeLoginCrypte sh::TypeAuthentifiant::*AChamp,
                           sh::TypeAuthentifiant TResponsableLu::*AAuthentifiant) {
  return {[AChamp, AAuthentifiant](const TResponsableLu& A, const TResponsableLu& B) {
            return core::LoginsCryptesEgaux(A.*AAuthentifiant.*AChamp, B.*AAuthentifiant.*AChamp);
          },
          [ANom, AChamp, AAuthentifiant](const TResponsableLu& A, const TResponsableLu& B) {
            return u"Article1." + String(ANom) + u" = " + core::LoginCrypteVersChaine(A.*AAuthentifiant.*AChamp) +
                   u" et Article2." + ANom + u" = " + core::LoginCrypteVersChaine(B.*AAuthentifiant.*AChamp);
          }};
}

const std::vector<TItemResponsable>& ItemsResponsable() {
  using L = const TResponsableLu&;
  static const std::vector<TItemResponsable> items = {
      Item(u"Nom", [](L r) { return r.Ligne.Nom; }),
      Item(u"Prenoms", [](L r) { return r.Ligne.Prenoms; }),
      Item(u"Adresse1", [](L r) { return r.Coordonnees.Adresse1; }),
      Item(u"Adresse2", [](L r) { return r.Coordonnees.Adresse2; }),
      Item(u"Adresse3", [](L r) { return r.Coordonnees.Adresse3; }),
      Item(u"Adresse4", [](L r) { return r.Coordonnees.Adresse4; }),
      Item(u"CodePostal", [](L r) { return r.Coordonnees.CodePostal; }),
      Item(u"Article1.NumeroVille(Ident)= ", u" et Article2.NumeroVille(Ident)= ",
           [](L r) { return Decimal(r.IdentVille); }),
      Item(u"NumeroPays(Ident)", [](L r) { return Decimal(r.IdentPays); }),
      Item(u"Email", [](L r) { return r.Coordonnees.EMail; }),
      Item(u"NumeroSituation(Ident)", [](L r) { return Decimal(r.IdentSituation); }),
      Item(u"NumeroCivilite(Ident)", [](L r) { return Decimal(r.IdentCivilite); }),
      // Compared in clear, never shown.
      {[](L a, L b) { return MotsDePasseEgaux(a.Authentifiant.MotDePasse, b.Authentifiant.MotDePasse); },
       [](L, L) { return String(u"Article1.MotDePasse = **** et Article2.MotDePasse = ****"); }},
      Item(u"TelephoneFixe", [](L r) { return r.Coordonnees.TelephoneFixe; }),
      Item(u"TelephonePortable.Indicatif", [](L r) { return r.Coordonnees.TelephonePortable.Indicatif; }),
      Item(u"TelephonePortable.Numero", [](L r) { return r.Coordonnees.TelephonePortable.Numero; }),
      Item(u"TelephoneBureau", [](L r) { return r.Coordonnees.AutreTelephone; }),
      Item(u"SMSAutorise", [](L r) { return Booleen(r.Coordonnees.SMSAutorise); }),
      ItemDrapeau(u"EMailAutorise", &sh::TypeCoordonnees::EMailAutorise),
      ItemDrapeau(u"CourrierPapierAutorise", &sh::TypeCoordonnees::CourrierPapierAutorise),
      Item(u"MasquerMDP", [](L r) { return Booleen(r.Authentifiant.MasquerMDP); }),
      ItemLogin(u"Login", &sh::TypeAuthentifiant::Login, &TResponsableLu::Authentifiant),
      ItemLogin(u"LoginENT", &sh::TypeAuthentifiant::Login, &TResponsableLu::AuthentifiantENT),
      Item(u"NumeroProfession(Ident)", [](L r) { return Decimal(r.IdentProfession); }),
      Item(u"IdentSconet", [](L r) { return Decimal(r.Ligne.IdentSconet); }),
      Item(u"AdressePrivee", [](L r) { return Booleen(r.Coordonnees.AdressePrivee); }),
      Item(u"NbEnfantsACharge", [](L r) { return Decimal(r.Ligne.NbEnfantsACharge); }),
      Item(u"NbEnfantsSecondDegre", [](L r) { return Decimal(r.Ligne.NbEnfantsSecondDegre); }),
      Item(u"NbEnfantsEtablissement", [](L r) { return Decimal(r.Ligne.NbEnfantsEtablissement); }),
      Item(u"EstDelegue", [](L r) { return Booleen(r.Ligne.EstDelegue); }),
      Item(u"DestinataireInfosGenerales", [](L r) { return Booleen(r.Ligne.DestinataireInfosGenerales); }),
  };
  return items;
}

// The first address line as the search key takes it: cut to 32 characters.
String Adresse1Cle(TBaseXiQdr& ABase, Cardinal ANumero) {
  return String(sh::TypeChaineCourte32(ABase.RequetesPersonne()->InfosAdresseResponsable(ANumero).Adresse1));
}

}  // namespace

bool TComparateurResponsable::RechercheDepuisNumero(Cardinal ANumeroSrc, Cardinal& ANumeroDest,
                                                    bool AReferenceNulleOK) {
  sh::TypeResponsable ligne;
  if (!FBaseXiSrc.XiResponsable()->TryGet(ANumeroSrc, ligne))
    return ReferenceNulleAcceptee(ANumeroSrc, AReferenceNulleOK);
  ANumeroDest = business::people::TResponsable::GetArticleNumero(FBaseXiDest.RangBase(), ligne.Nom, ligne.Prenoms,
                                                                 Adresse1Cle(FBaseXiSrc, ANumeroSrc));
  return ANumeroDest != 0;
}

void TComparateurResponsable::Comparer(Cardinal ANumero1, Cardinal ANumero2, TRef<IErreur>& AErreur) {
  const TResponsableLu r1(FBaseXiSrc, ANumero1);
  const TResponsableLu r2(FBaseXiDest, ANumero2);
  const String titre = kTitreDifference + Decimal(r1.Ligne.Ident) + kAvecArticleDIdent + Decimal(r2.Ligne.Ident) +
                       u" (" + r1.Ligne.Nom + u" " + r1.Ligne.Prenoms + u")";
  for (const TItemResponsable& item : ItemsResponsable())
    if (!item.FEgaux(r1, r2)) core::AjouterAErreur(core::NouvelleErreur(item.FMessage(r1, r2)), AErreur, titre);
}

void TComparateurResponsable::CreerErreurArticleNonTrouve(Cardinal ANumeroSrc, TRef<IErreur>& AErreur) {
  const sh::TypeResponsable r = FBaseXiSrc.XiResponsable()->Get(ANumeroSrc);
  const String adresse1 = FBaseXiSrc.RequetesPersonne()->InfosAdresseResponsable(ANumeroSrc).Adresse1;
  AErreur = core::NouvelleErreur(kEnteteNonTrouve +
                                 Decimal(r.Ident) + u"\r\n" + u"   Article.Nom = " + r.Nom + u"\r\n" +
                                 u"   Article.Prenoms = " + r.Prenoms + u"\r\n" + u"   Article.Adresse1 = " + adresse1 +
                                 u"\r\n");
}

}  // namespace compare
