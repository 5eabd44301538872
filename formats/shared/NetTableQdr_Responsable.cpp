#include "formats/shared/NetTableQdr_Responsable.h"

#include "formats/shared/AuthentifiantsAnciens.h"
#include "formats/shared/NetTableQdr_Ville.h"
#include "model/queries/BaseXiQdr.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Ville.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using ms::TypeGenreAuthentifiant;

QUORVEL_TAILLE_BRUTE(TypeNetResponsableZKTAvant1400);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, Nom, 4);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, Prenoms, 25);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, Adresse1, 51);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, Adresse4, 150);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, CodePostal, 183);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, IdentVille, 192);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, IdentPays, 196);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, EMail, 200);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, SeulResponsable, 251);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, MotDePasse, 253);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, Telephone, 269);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, TelephonePortable, 290);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, AutreTelephone, 311);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, IdentCivilite, 332);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, NumeroSituation, 336);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, NumeroProfession, 340);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1400, AvecSMS, 344);
QUORVEL_TAILLE_BRUTE(TypeNetResponsableZKTAvant1402);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1402, IdentSituation, 336);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1402, AvecSMS, 344);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1402, NbEnfantsACharge, 348);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1402, NbEnfantsACharge2ndDeg, 352);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1402, EstDelegue, 356);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1402, AdressePrivee, 357);
QUORVEL_TAILLE_BRUTE(TypeNetResponsableZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1500, EMail, 200);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1500, AdressePrivee, 357);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1500, IdPrv, 360);
QUORVEL_TAILLE_BRUTE(TypeNetResponsableZKTAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, Nom, 4);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, Prenoms, 46);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, Adresse1, 98);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, Adresse4, 296);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, CodePostal, 362);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, IdentVille, 374);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, IdentPays, 378);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, EMail, 382);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, SeulResponsable, 484);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, MotDePasse, 486);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, Telephone, 514);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, TelephonePortable, 556);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, AutreTelephone, 598);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, IdentCivilite, 640);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, IdentSituation, 644);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, IdentProfession, 648);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, AvecSMS, 652);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, NbEnfantsACharge, 653);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, NbEnfantsACharge2ndDeg, 657);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, EstDelegue, 661);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, AdressePrivee, 662);
QUORVEL_CHAMP_BRUT(TypeNetResponsableZKTAvant1600, IdPrv, 663);
QUORVEL_TAILLE_BRUTE(TypeNetTelephonePortableAvant12);
QUORVEL_CHAMP_BRUT(TypeNetTelephonePortableAvant12, Numero, 42);
QUORVEL_TAILLE_BRUTE(TypeNetResponsableVlqAvant12);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, Nom, 4);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, Prenoms, 56);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, Adresse1, 108);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, Adresse4, 306);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, CodePostal, 372);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, Ville, 394);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, IdentPays, 460);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, Email, 464);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, EmailModifie, 586);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, IdentSituation, 587);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, IdentCivilite, 591);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, MotDePasse, 595);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, TelephoneFixe, 623);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, PortableModifie, 665);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, TelephonePortable, 666);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, TelephoneBureau, 750);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, SMSAutorise, 792);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, EmailAutorise, 793);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, EmailProfAutorise, 794);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, MasquerMDP, 795);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, Login, 796);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, LoginENT, 864);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, LoginCAS, 932);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, IdentProfession, 1000);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, IdentSconet, 1004);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, AdressePrivee, 1008);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, NbEnfantsACharge, 1009);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, NbEnfantsSecondDegre, 1013);
QUORVEL_CHAMP_BRUT(TypeNetResponsableVlqAvant12, NbEnfantsEtablissement, 1017);

namespace {
// The current mapping, shared with the timetabling layout before 17 (whose
// stored extraction flag is not read).
template <class Stored>
TRef<core::IErreur> LireCourant(TBaseXi* ABaseXi, TXiClientServeur_* AXi, const Stored& N, TypeResponsable& X,
                                TypeNetCommande ACommande) {
  TRef<core::IErreur> erreur;
  auto* authentifiants = ABaseXi->GetTable<ms::TXiAuthentifiant>();
  X.Ident = N.Ident;
  X.Nom = N.Nom;
  X.Prenoms = N.Prenoms;
  X.NumeroSituation =
      IdentEnNumeroDeserialisation(ABaseXi->GetTable<ms::TXiSituation>(), N.IdentSituation, false, AXi, erreur);
  X.NumeroCivilite =
      IdentEnNumeroDeserialisation(ABaseXi->GetTable<ms::TXiCivilite>(), N.IdentCivilite, false, AXi, erreur);
  X.NumeroProfession =
      IdentEnNumeroDeserialisation(ABaseXi->GetTable<ms::TXiProfession>(), N.IdentProfession, false, AXi, erreur);
  X.IdentSconet = N.IdentSconet;
  X.EstDelegue = BooleenStocke(N.EstDelegue);
  X.DestinataireInfosGenerales = BooleenStocke(N.DestinataireInfosGenerales);
  X.NbEnfantsACharge = N.NbEnfantsACharge;
  X.NbEnfantsSecondDegre = N.NbEnfantsSecondDegre;
  X.NbEnfantsEtablissement = N.NbEnfantsEtablissement;
  X.NumeroAuthentifiant = IdentEnNumeroDeserialisation(authentifiants, N.IdentAuthentifiant, true, AXi, erreur);
  X.NumeroAuthentifiantENT = IdentEnNumeroDeserialisation(authentifiants, N.IdentAuthentifiantENT, true, AXi, erreur);
  X.NumeroAuthentifiantCAS = IdentEnNumeroDeserialisation(authentifiants, N.IdentAuthentifiantCAS, false, AXi, erreur);
  X.NumeroCoordonnees =
      IdentEnNumeroDeserialisation(ABaseXi->GetTable<ms::TXiCoordonnees>(), N.IdentCoordonnees, false, AXi, erreur);
  if (ACommande == TypeNetCommande::C) X.EstExtrait = true;
  return erreur;
}
}  // namespace

TRef<core::IErreur> TNetResponsable::DeserialiserArticle(const TypeNetResponsable& N, TypeResponsable& X,
                                                         TypeNetCommande ACommande) {
  return LireCourant(FBaseXi, FXi, N, X, ACommande);
}

TRef<core::IErreur> TNetResponsableZKTAvant1700::DeserialiserArticle(const TypeNetResponsableZKTAvant1700& N,
                                                                     TypeResponsable& X, TypeNetCommande ACommande) {
  return LireCourant(FBaseXi, FXi, N, X, ACommande);
}

TRef<core::IErreur> TNetResponsable::SerialiserArticle(const TypeResponsable& X, TypeNetResponsable& N,
                                                       TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  auto* authentifiants = FBaseXi->GetTable<ms::TXiAuthentifiant>();
  N.Ident = X.Ident;
  N.Nom = X.Nom;
  N.Prenoms = X.Prenoms;
  N.IdentSituation =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiSituation>(), X.NumeroSituation, false, FXi, erreur);
  N.IdentCivilite =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiCivilite>(), X.NumeroCivilite, false, FXi, erreur);
  N.IdentProfession =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiProfession>(), X.NumeroProfession, false, FXi, erreur);
  N.IdentSconet = X.IdentSconet;
  N.EstDelegue = X.EstDelegue;
  N.DestinataireInfosGenerales = X.DestinataireInfosGenerales;
  N.NbEnfantsACharge = X.NbEnfantsACharge;
  N.NbEnfantsSecondDegre = X.NbEnfantsSecondDegre;
  N.NbEnfantsEtablissement = X.NbEnfantsEtablissement;
  N.IdentAuthentifiant = NumeroEnIdentSerialisation(authentifiants, X.NumeroAuthentifiant, true, FXi, erreur);
  N.IdentAuthentifiantENT = NumeroEnIdentSerialisation(authentifiants, X.NumeroAuthentifiantENT, true, FXi, erreur);
  N.IdentAuthentifiantCAS = NumeroEnIdentSerialisation(authentifiants, X.NumeroAuthentifiantCAS, false, FXi, erreur);
  N.IdentCoordonnees =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiCoordonnees>(), X.NumeroCoordonnees, false, FXi, erreur);
  return erreur;
}

// ---- older layouts ----

namespace {
// An old signed child count: a negative one reads 0 (as a count it would be
// about four billion children).
Cardinal NombreEnfants(Integer AStocke) { return AStocke < 0 ? 0 : static_cast<Cardinal>(AStocke); }

void AjouterNonCree(const char16_t* AMessage, TRef<core::IErreur>& AErreur) {
  core::AjouterAErreur(core::NouvelleErreur(AMessage), AErreur, u"Pb conversion base");
}

// The login the guardians' rules compute from the names for a kind.
core::TypeLoginCrypte LoginInitial(TBaseXi* ABaseXi, const String& ANom, const String& APrenoms,
                                   TypeGenreAuthentifiant AGenre) {
  return LoginInitialParRequetes(ABaseXi, [&](model::queries::TRequetesAuthentifiant& r, core::TypeLoginCrypte& l) {
    r.LoginInitialDeGenreResponsable(ANom, APrenoms, AGenre, l);
  });
}
}  // namespace

template <class Stored>
void TNetResponsableAncien<Stored>::FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) {
  FAccepteEMailProf = ConvertisseurRespAccepteEMailProf(this);
  TNetXiQdrType<TypeResponsable, Stored>::FaireAvantLectureDonnee(AErreur);
}

template <class Stored>
Cardinal TNetResponsableAncien<Stored>::CreerCoordonnees(ms::TypeCoordonnees& ACoordonnees) {
  return CreerParService(GetServiceCoordonnees(this->FBaseXi), [&](mc::IServiceCoordonnees& s, Cardinal& n) {
    return s.CreerSurModele(CommeArticleContrat<mc::TypeCoordonnees>(ACoordonnees), n);
  });
}

template <class Stored>
Cardinal TNetResponsableAncien<Stored>::CreerAuthentifiant(TypeGenreAuthentifiant AGenre,
                                                           const core::TypeLoginCrypte& ALogin,
                                                           const core::TypeMotDePasseCrypte& AMotDePasse,
                                                           bool AMasquerMDP) {
  ms::TypeAuthentifiant a;
  if (auto* table = this->FBaseXi->template GetTable<ms::TXiAuthentifiant>()) table->InitialiserArticle(a);
  return CreerAuthentifiantParService(this->FBaseXi, a, AGenre, ms::TypeGenreConnexion::GConnex_Resp, ALogin,
                                      AMotDePasse, AMasquerMDP);
}

template <class Stored>
void TNetResponsableAncien<Stored>::CreerAuthentifiants(TypeResponsable& X, const core::TypeLoginCrypte& ALogin,
                                                        const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquer,
                                                        const core::TypeLoginCrypte& ALoginENT, bool AMasquerENT,
                                                        TRef<core::IErreur>& AErreur) {
  X.NumeroAuthentifiant = CreerAuthentifiant(TypeGenreAuthentifiant::GAut_Marvix, ALogin, AMotDePasse, AMasquer);
  if (X.NumeroAuthentifiant == 0) AjouterNonCree(u"NumeroAuthentifiant pas cree", AErreur);
  X.NumeroAuthentifiantENT = CreerAuthentifiant(TypeGenreAuthentifiant::GAut_ENT, ALoginENT,
                                                core::ChaineVersMotDePasseCrypte(u""), AMasquerENT);
  if (X.NumeroAuthentifiantENT == 0) AjouterNonCree(u"NumeroAuthentifiantENT pas cree", AErreur);
}

template <class Stored>
Cardinal TNetResponsableAncien<Stored>::CiviliteNonVide(Cardinal AIdent, TRef<core::IErreur>& AErreur) {
  auto* civilites = this->FBaseXi->template GetTable<ms::TXiCivilite>();
  const Cardinal n = IdentEnNumeroDeserialisation(civilites, AIdent, false, this->FXi, AErreur);
  return civilites && civilites->LaCiviliteNeCorrespondPasALaCiviliteVide(n) ? n : 0;
}

template <class Stored>
TRef<core::IErreur> TNetResponsableZKTAncien<Stored>::DeserialiserArticle(const Stored& N, TypeResponsable& X,
                                                                          TypeNetCommande) {
  constexpr bool kAvant1402 = std::is_same_v<Stored, TypeNetResponsableZKTAvant1400>;
  constexpr bool kUnicode = std::is_same_v<Stored, TypeNetResponsableZKTAvant1600>;
  TRef<core::IErreur> erreur;
  TBaseXi* base = this->FBaseXi;
  // 1. Names (ANSI in the system code page, or UTF-16).
  X.Ident = N.Ident;
  X.Nom = N.Nom.VersChaine();
  X.Prenoms = N.Prenoms.VersChaine();
  // 2. Family figures and the national identifier.
  if constexpr (!kAvant1402) {
    X.NbEnfantsACharge = NombreEnfants(N.NbEnfantsACharge);
    X.NbEnfantsSecondDegre = NombreEnfants(N.NbEnfantsACharge2ndDeg);
    X.EstDelegue = BooleenStocke(N.EstDelegue);
  }
  if constexpr (requires { N.IdPrv; }) X.IdentSconet = N.IdPrv;
  // 3. The civility: the ANSI layouts keep it only when it is not the empty one.
  if constexpr (kUnicode)
    X.NumeroCivilite =
        IdentEnNumeroDeserialisation(base->GetTable<ms::TXiCivilite>(), N.IdentCivilite, false, this->FXi, erreur);
  else
    X.NumeroCivilite = this->CiviliteNonVide(N.IdentCivilite, erreur);
  // 4. Situation and profession.
  if constexpr (!kAvant1402) {
    X.NumeroSituation =
        IdentEnNumeroDeserialisation(base->GetTable<ms::TXiSituation>(), N.IdentSituation, false, this->FXi, erreur);
    X.NumeroProfession = IdentEnNumeroDeserialisation(base->GetTable<ms::TXiProfession>(), N.IdentProfession, false,
                                                      this->FXi, erreur);
  }
  // 5 and 6. The logins: the main one with the old password upper-cased,
  // hidden when there is one; the regional workspace's with the empty one.
  const core::TypeMotDePasseCrypte motDePasse = core::AncienMotDePasseVersMotDePasseCrypte(N.MotDePasse, false);
  const bool masquer = !core::MotDePasseCrypteVersChaine(motDePasse).empty();
  this->CreerAuthentifiants(X, LoginInitial(base, X.Nom, X.Prenoms, TypeGenreAuthentifiant::GAut_Marvix), motDePasse,
                            masquer, LoginInitial(base, X.Nom, X.Prenoms, TypeGenreAuthentifiant::GAut_ENT), false,
                            erreur);
  // 7. The contact row, when the old row holds any contact datum.
  ms::TypeCoordonnees c;
  if (auto* table = base->GetTable<ms::TXiCoordonnees>()) table->InitialiserArticle(c);
  c.Adresse1 = N.Adresse1.VersChaine();
  c.Adresse2 = N.Adresse2.VersChaine();
  c.Adresse3 = N.Adresse3.VersChaine();
  c.Adresse4 = N.Adresse4.VersChaine();
  c.CodePostal = N.CodePostal.VersChaine();
  c.NumeroVille = IdentEnNumeroDeserialisation(base->GetTable<ms::TXiVille>(), N.IdentVille, false, this->FXi, erreur);
  c.NumeroPays = IdentEnNumeroDeserialisation(base->GetTable<ms::TXiPays>(), N.IdentPays, false, this->FXi, erreur);
  c.EMail = N.EMail.VersChaine();
  c.TelephoneFixe = N.Telephone.VersChaine();
  c.TelephonePortable.Numero = N.TelephonePortable.VersChaine();
  c.AutreTelephone = N.AutreTelephone.VersChaine();
  c.SMSAutorise = BooleenStocke(N.AvecSMS);
  if constexpr (kAvant1402)
    c.AdressePrivee = false;
  else
    c.AdressePrivee = BooleenStocke(N.AdressePrivee);
  c.EMailAutorise = !ms::Rogner(c.EMail).empty();
  const bool avecContact = !c.Adresse1.empty() || !c.Adresse2.empty() || !c.Adresse3.empty() ||
                           !c.Adresse4.empty() || !c.CodePostal.empty() || c.NumeroVille != 0 ||
                           c.NumeroPays != 0 || !c.EMail.empty() || !c.TelephoneFixe.empty() ||
                           !c.TelephonePortable.Numero.empty() || !c.AutreTelephone.empty() || c.SMSAutorise;
  if (avecContact) X.NumeroCoordonnees = this->CreerCoordonnees(c);
  // 8. No consent to teachers' e-mail before this product's layouts.
  this->EnregistrerAccepteEMailProf(X.Ident, false);
  return erreur;
}

TRef<core::IErreur> TNetResponsableVLQAvant12_0_0::DeserialiserArticle(const TypeNetResponsableVlqAvant12& N,
                                                                       TypeResponsable& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  // 1. Names, figures and references.
  X.Ident = N.Ident;
  X.Nom = N.Nom.VersChaine();
  X.Prenoms = N.Prenoms.VersChaine();
  X.IdentSconet = N.IdentSconet;
  X.NbEnfantsACharge = N.NbEnfantsACharge;
  X.NbEnfantsSecondDegre = N.NbEnfantsSecondDegre;
  X.NbEnfantsEtablissement = N.NbEnfantsEtablissement;
  X.NumeroSituation =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiSituation>(), N.IdentSituation, false, FXi, erreur);
  X.NumeroProfession =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiProfession>(), N.IdentProfession, false, FXi, erreur);
  X.NumeroCivilite = CiviliteNonVide(N.IdentCivilite, erreur);
  // 2 and 3. The logins as stored; the CAS login is not carried.
  const bool masquer = BooleenStocke(N.MasquerMDP);
  CreerAuthentifiants(X, N.Login, N.MotDePasse, masquer, N.LoginENT, masquer, erreur);
  // 4. The contact row, its town found or made from its name alone.
  ms::TypeCoordonnees c;
  if (auto* table = FBaseXi->GetTable<ms::TXiCoordonnees>()) table->InitialiserArticle(c);
  c.Adresse1 = N.Adresse1.VersChaine();
  c.Adresse2 = N.Adresse2.VersChaine();
  c.Adresse3 = N.Adresse3.VersChaine();
  c.Adresse4 = N.Adresse4.VersChaine();
  c.CodePostal = N.CodePostal.VersChaine();
  const String ville = N.Ville.VersChaine();
  c.NumeroPays = IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiPays>(), N.IdentPays, false, FXi, erreur);
  c.EMail = N.Email.VersChaine();
  c.TelephoneFixe = N.TelephoneFixe.Valeur().VersChaine();
  c.TelephonePortable.Indicatif = N.TelephonePortable.Indicatif.VersChaine();
  c.TelephonePortable.Numero = N.TelephonePortable.Numero.VersChaine();
  c.AutreTelephone = N.TelephoneBureau.VersChaine();
  c.SMSAutorise = BooleenStocke(N.SMSAutorise);
  c.AdressePrivee = BooleenStocke(N.AdressePrivee);
  const bool accepteEMailProf = BooleenStocke(N.EmailProfAutorise);
  c.EMailAutorise = accepteEMailProf || BooleenStocke(N.EmailAutorise);
  const bool avecContact = !c.Adresse1.empty() || !c.Adresse2.empty() || !c.Adresse3.empty() ||
                           !c.Adresse4.empty() || !c.CodePostal.empty() || !ville.empty() || c.NumeroPays != 0 ||
                           !c.EMail.empty() || !c.AutreTelephone.empty() || !c.TelephonePortable.Numero.empty() ||
                           !c.TelephoneFixe.empty();
  if (avecContact) {
    if (!ville.empty()) {
      if (TConvertisseurVilleDepartement* villes = ConvertisseurVilleDepartement(this))
        villes->ConvertirDepuisLibelles(String(), ville, c.NumeroDepartement, c.NumeroVille);
      else
        TConvertisseurVilleDepartement(FBaseXi).ConvertirDepuisLibelles(String(), ville, c.NumeroDepartement,
                                                                         c.NumeroVille);
    }
    X.NumeroCoordonnees = CreerCoordonnees(c);
  }
  // 5. The consent to teachers' e-mail, for the relations read later.
  EnregistrerAccepteEMailProf(X.Ident, accepteEMailProf);
  return erreur;
}

template class TNetResponsableAncien<TypeNetResponsableZKTAvant1400>;
template class TNetResponsableAncien<TypeNetResponsableZKTAvant1402>;
template class TNetResponsableAncien<TypeNetResponsableZKTAvant1500>;
template class TNetResponsableAncien<TypeNetResponsableZKTAvant1600>;
template class TNetResponsableAncien<TypeNetResponsableVlqAvant12>;
template class TNetResponsableZKTAncien<TypeNetResponsableZKTAvant1400>;
template class TNetResponsableZKTAncien<TypeNetResponsableZKTAvant1402>;
template class TNetResponsableZKTAncien<TypeNetResponsableZKTAvant1500>;
template class TNetResponsableZKTAncien<TypeNetResponsableZKTAvant1600>;

TConvertisseurRespAccepteEMailProf* ConvertisseurRespAccepteEMailProf(objectdb::TNetXi* ANetXi) {
  return ConvertisseurEnregistre<TConvertisseurRespAccepteEMailProf>(ANetXi);
}

const std::vector<TRegleFormatQdr>& ReglesFormatResponsable() {
  static const std::vector<TRegleFormatQdr> regles = {
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 1, 14); },
       u"TNetResponsableZKTAvant1400", &ClasseNetXi<TNetResponsableZKTAvant1400>},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvant(v, 14, 0, 2); },
       u"TNetResponsableZKTAvant1402", &ClasseNetXi<TNetResponsableZKTAvant1402>},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 14, 0, 99, 0); },
       u"TNetResponsableZKTAvant1500", &ClasseNetXi<TNetResponsableZKTAvant1500>},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 16); },
       u"TNetResponsableZKTAvant1600", &ClasseNetXi<TNetResponsableZKTAvant1600>},
      {P::Tzq_ZKT, [](const core::TypeVersion& v) { return VersionAvantSur(v, 4, 17); },
       u"TNetResponsableZKTAvant1700", &ClasseNetXi<TNetResponsableZKTAvant1700>},
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvantSur(v, 2, 12, 0); },
       u"TNetResponsableVLQAvant12_0_0", &ClasseNetXi<TNetResponsableVLQAvant12_0_0>},
  };
  return regles;
}

objectdb::TNetXi* InstancierResponsable(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r =
      InstancierSelonRegles<TXiResponsable, TNetResponsable>(ANetBase, u"RESPONSABLE", ReglesFormatResponsable());
  EnregistrerConvertisseurVilleDepartement(r);
  AjouterConvertisseur(r, TConvertisseurRespAccepteEMailProf::kNom, true, +[] {
    return std::unique_ptr<core::TObject, core::TLibereur>(core::Creer<TConvertisseurRespAccepteEMailProf>().release());
  });
  return r;
}

}  // namespace formats::shared
