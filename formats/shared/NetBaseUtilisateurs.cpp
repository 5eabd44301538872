#include "formats/shared/NetBaseUtilisateurs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/ChaineCourte.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "objectdb/ChargementBase.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace formats::shared {

namespace ms = model::shared;

// ---- assignments ----

QUORVEL_NET_QDR_CHAMPS(TNetAffectationUtilisateur, TypeNetAffectationUtilisateur, TypeAffectationUtilisateur) {
  c(n.Ident, x.Ident);
  Reference<ms::TXiProfilServeur>(c, n.IdentProfilServeur, x.NumeroProfilServeur, true);
  Reference<ms::TXiGroupeUtilisateurs>(c, n.IdentGroupeUtilisateurs, x.NumeroGroupeUtilisateurs, true);
  Reference<ms::TXiUtilisateur>(c, n.IdentUtilisateur, x.NumeroUtilisateur, true);
}

// ---- formatters ----

TRef<core::IErreur> TNetFormatterBaseUtilisateurs::LireEnteteFichier() {
  TRef<core::IErreur> r = TFormatNetDatabase::LireEnteteFichier();
  objectdb::TContexteFichierBase* contexte = FNetFichier ? FNetFichier->Contexte() : nullptr;
  if (!contexte) return r;
  const String lu = EnteteNetFichier().VersionBase().NomApplication.VersChaine();
  const String attendu = contexte->VersionEcriture().NomApplication.VersChaine();
  if (platform::ComparerSansCasse(lu, attendu) != 0)
    throw objectdb::EExceptionLectureStream(String(kMessageMauvaisProduitProfils));
  return r;
}

// ---- the old stand-alone format ----

namespace {

using core::Byte;

// The four tables in their order, with their sections of the old format:
// the table's name, the message of an unknown version (the assignments'
// version is not read), the end mark and the message of another one.
struct TSectionAncienne {
  const char16_t *Table, *Inconnue;
  Cardinal Fin;
  const char16_t* MauvaiseFin;
};
constexpr TSectionAncienne kSections[] = {
    {u"ProfilServeur", u"Version ProfilServeur inconnue", 555,
     u"Un problème est survenu lors de la lecture des profils serveur !"},
    {u"Utilisateur", u"Version Utilisateurs inconnue", 666,
     u"Un problème est survenu lors de la lecture des utilisateurs !"},
    {u"GroupeUtilisateurs", u"Version groupe utilisateurs inconnue", 666,
     u"Problème de lecture des groupes utilisateurs"},
    {u"AffectationUtilisateur", nullptr, 555, u"Problème de lecture de l'affectation utilisateur"}};
constexpr size_t kTailleAffectationAncienne = 16;

// Block sizes of the profiles, users and groups sections by version (1 to
// 10); 0: unknown.
constexpr size_t kTaillesBlocs[3][10] = {
    {372, 420, 448, 456, 808}, {80, 112, 0, 0, 0, 0, 112, 0, 91, 168}, {72, 72, 72, 72, 72, 72, 76, 75, 75, 108}};
size_t TailleBloc(size_t ASection, Cardinal V) { return V >= 1 && V <= 10 ? kTaillesBlocs[ASection][V - 1] : 0; }

// A section's header.
struct TEnteteSection {
  Cardinal Version = 0, Nombre = 0, Compteur = 0;
};

// Reads the fields of a block at their offsets.
struct TBlocAncien {
  const uint8_t* P;
  // A short string or a set from its stored image (a short string whose
  // length is above its capacity raises EChaineCourteInvalide: damaged
  // data), any other value as it lies.
  template <class T>
  T Lire(size_t O) const {
    if constexpr (requires { T::DepuisOctets(P); }) {
      return T::DepuisOctets(P + O);
    } else {
      T v;
      std::memcpy(&v, P + O, sizeof v);
      return v;
    }
  }
  bool Booleen(size_t O) const { return P[O] != 0; }
  // An ANSI short string when AAnsi, the core's short string otherwise.
  template <int N>
  String Texte(size_t O, bool AAnsi) const {
    return AAnsi ? Lire<core::_TYPE_CHAINE_COURTE_ANSI<N>>(O).VersChaine()
                 : Lire<core::_TYPE_CHAINE_COURTE<N>>(O).VersChaine();
  }
};

ms::TypeGenreUtilisateur GenreDuLogin(const String& ALogin) {
  using G = ms::TypeGenreUtilisateur;
  if (ALogin == u"SPR") return G::GU_SuperUtilisateur;
  if (ALogin == u"INV") return G::GU_Invite;
  if (ALogin == u"ENT") return G::GU_ENT;
  if (ALogin == u"SSO") return G::GU_SSO;
  return G::GU_Standard;
}

[[noreturn]] void ErreurSection(const char16_t* AMessage) { throw objectdb::EExceptionLectureStream(String(AMessage)); }

// Section ASection after its header: a size of 0 (an unknown version)
// raises, the table takes the ident counter, each block is given with an
// initialised row to ALigne and the row created when ALigne keeps it, then
// a wrong end mark raises. Reading is bounded: EReadError unless all the
// blocks and the end mark remain, before any row is made.
template <class Xi, class F>
void LireSection(objectdb::TNetFormatter& AFormatter, Xi& AXi, size_t ASection, size_t ATaille,
                 const TEnteteSection& AEntete, F ALigne) {
  const TSectionAncienne& section = kSections[ASection];
  if (ATaille == 0) ErreurSection(section.Inconnue);
  AXi.SetCompteurIdent(AEntete.Compteur);
  const int64_t restant = AFormatter.GetStream()->Restant();
  if (static_cast<uint64_t>(AEntete.Nombre) * ATaille + sizeof(Cardinal) >
      static_cast<uint64_t>(std::max<int64_t>(restant, 0)))
    throw core::EReadError();
  std::vector<uint8_t> bloc(ATaille);
  for (Cardinal i = 0; i < AEntete.Nombre; ++i) {
    AFormatter.ReadBuffer(bloc.data(), static_cast<Integer>(ATaille));
    typename Xi::TypeArticle ligne;
    AXi.InitialiserArticle(ligne);
    if (!ALigne(TBlocAncien{bloc.data()}, ligne)) continue;
    // An old row without an ident takes the table's next one: an ident of 0
    // names no row and would collide with the next such row.
    if (ligne.Ident == 0) ligne.Ident = AXi.CompteurIdent() + 1;
    if (ligne.Ident > AXi.CompteurIdent()) AXi.SetCompteurIdent(ligne.Ident);
    if (AXi.CreerArticle(ligne) == 0)
      throw objectdb::EExceptionLectureStream(core::FormaterMessage(
          u"%s : article de l'ancien format refusé (ident %u)", {String(section.Table), core::Int64(ligne.Ident)}));
  }
  Cardinal fin = 0;
  AFormatter.ReadCardinal(fin);
  if (fin != section.Fin) ErreurSection(section.MauvaiseFin);
}

void LireProfils(TNetFormatterBaseUtilisateursAncienne& AFormatter, TNetBaseUtilisateurs& ABase,
                 const TEnteteSection& AEntete) {
  const Cardinal v = AEntete.Version;
  const bool ansi = v <= 4;
  // Port, associated base, host, host address, the two flags.
  struct TPositions {
    size_t Port, Base, Poste, Adresse, Iconifier, Demarrer;
  };
  static constexpr TPositions kPositions[] = {{38, 40, 296, 328, 368, 369},
                                             {38, 40, 296, 328, 418, 419},
                                             {37, 68, 324, 356, 446, 447},
                                             {37, 68, 324, 356, 454, 455},
                                             {70, 132, 644, 708, 806, 807}};
  const size_t taille = TailleBloc(0, v);
  const TPositions& o = kPositions[taille ? v - 1 : 0];
  AFormatter.FVersionProfilServeur = v;
  const auto ligne = [&](const TBlocAncien& b, TypeProfilServeur& p) {
    const Cardinal ident = b.Lire<Cardinal>(0);
    const String nom = ident == 0 && ansi ? String() : b.Texte<32>(4, ansi);
    if (!ansi || (ident != 0 && !nom.empty())) {
      p.Ident = ident;
      p.Nom = nom;
      p.PortTcpEcoute = v <= 2 ? platform::U16(std::to_string(b.Lire<core::Word>(o.Port))) : b.Texte<30>(o.Port, ansi);
      p.BaseAssociee = b.Texte<255>(o.Base, ansi);
      p.PosteHote = b.Texte<30>(o.Poste, ansi);
      p.AdresseHote = b.Lire<ms::TypeAdresseHote>(o.Adresse);
      p.Iconifier = b.Booleen(o.Iconifier);
      p.DemarrerEnService = b.Booleen(o.Demarrer);
    }
    ms::TXiProfilServeur::Corriger(p);
    if (ABase.FInterventionsBaseUtilisateurs) ABase.FInterventionsBaseUtilisateurs->AjusterProfilServeurAncien(p);
    return true;
  };
  LireSection(AFormatter, *ABase.BaseXiUTI()->XiProfilServeur(), 0, taille, AEntete, ligne);
}

void LireUtilisateurs(TNetFormatterBaseUtilisateursAncienne& AFormatter, TNetBaseUtilisateurs& ABase,
                      const TEnteteSection& AEntete) {
  const Cardinal v = AEntete.Version;
  // Login, password, the two flags.
  struct TPositions {
    size_t Login, MotDePasse, Modifiable, Admin;
  };
  const TPositions o = v == 1    ? TPositions{37, 41, 57, 79}
                       : v == 9  ? TPositions{37, 73, 89, 90}
                       : v == 10 ? TPositions{70, 138, 166, 167}
                                 : TPositions{37, 72, 88, 110};
  const auto ligne = [&](const TBlocAncien& b, TypeUtilisateur& u) {
    u.Ident = b.Lire<Cardinal>(0);
    const String nom = b.Texte<32>(4, v <= 9);
    u.Login = v == 10 ? b.Lire<core::TypeLoginCrypte>(o.Login)
                      : core::ChaineVersLoginCrypte(
                            v == 9 ? core::AncienLoginCrypteVersChaine(b.Lire<core::TypeAncienLoginCrypte>(o.Login))
                                   : b.Texte<3>(o.Login, true));
    const String login = core::LoginCrypteVersChaine(u.Login);
    const bool garderCasse = (v == 1 || v == 2 || v == 7) && (login == u"ENT" || login == u"SSO");
    u.MotDePasse = v == 10 ? b.Lire<core::TypeMotDePasseCrypte>(o.MotDePasse)
                           : core::AncienMotDePasseVersMotDePasseCrypte(
                                 b.Lire<core::TypeMotDePasseCrypteAV15_0_0>(o.MotDePasse), garderCasse);
    u.NomUtilisateur = nom.empty() ? login : nom;
    u.MDPModifiable = b.Booleen(o.Modifiable);
    u.AdminPotentiel = b.Booleen(o.Admin);
    u.GenreUtilisateur = GenreDuLogin(login);
    return true;
  };
  LireSection(AFormatter, *ABase.BaseXiUTI()->XiUtilisateur(), 1, TailleBloc(1, v), AEntete, ligne);
}

void LireGroupes(TNetFormatterBaseUtilisateursAncienne& AFormatter, TNetBaseUtilisateurs& ABase,
                 const TEnteteSection& AEntete) {
  using A = ms::TypeAutorisationGroupe;
  const Cardinal v = AEntete.Version;
  const size_t oAutorisations = v == 10 ? 70 : 37;
  IInterventionsBaseUtilisateurs* intervention = ABase.FInterventionsBaseUtilisateurs.Get();
  const core::TypeVersion versionSection(1, 0, 0, v);
  const bool convertir = intervention && versionSection.InferieurA(AFormatter.FVersionEcriture, 4);
  const auto ligne = [&](const TBlocAncien& b, TypeGroupeUtilisateurs& g) {
    g.Ident = b.Lire<Cardinal>(0);
    g.Nom = b.Texte<32>(4, v <= 9);
    Byte a = b.Lire<Byte>(oAutorisations);
    g.Droits = b.Lire<ms::TypeDroits>(oAutorisations + 1);
    // Before 7, the initialised row's: no automatic disconnection, 900 s.
    if (v >= 7) {
      g.DeconnexionAuto = b.Booleen(v == 10 ? 103 : 70);
      g.DelaiDeconnexion = b.Lire<Cardinal>(v == 10 ? 104 : v == 7 ? 72 : 71);
    }
    if (g.Ident == 0 || g.Nom.empty()) return false;
    if (v <= 2)
      a = static_cast<Byte>(a < 2 ? A::GA_Admin : a == 2 ? A::GA_Modif : A::GA_Consult);
    else if (v <= 8 && a > static_cast<Byte>(A::GA_Modif) && a != static_cast<Byte>(A::GA_Consult))
      a = static_cast<Byte>(A::GA_Modif);
    // A value past the last one is damaged: the narrowest authorisation.
    if (a > static_cast<Byte>(A::GA_Consult)) a = static_cast<Byte>(A::GA_Consult);
    g.Autorisations = static_cast<A>(a);
    if (convertir) intervention->ConvertirDroitsGroupe(g, versionSection);
    return true;
  };
  LireSection(AFormatter, *ABase.BaseXiUTI()->XiGroupeUtilisateurs(), 2, TailleBloc(2, v), AEntete, ligne);
}

void LireAffectations(TNetFormatterBaseUtilisateursAncienne& AFormatter, TNetBaseUtilisateurs& ABase,
                      const TEnteteSection& AEntete) {
  ms::TBaseXiUtilisateurs& base = *ABase.BaseXiUTI();
  const auto ligne = [&](const TBlocAncien& b, TypeAffectationUtilisateur& a) {
    a.Ident = b.Lire<Cardinal>(0);
    a.NumeroProfilServeur = base.XiProfilServeur()->IdentEnNumero(b.Lire<Cardinal>(4));
    a.NumeroGroupeUtilisateurs = base.XiGroupeUtilisateurs()->IdentEnNumero(b.Lire<Cardinal>(8));
    a.NumeroUtilisateur = base.XiUtilisateur()->IdentEnNumero(b.Lire<Cardinal>(12));
    return a.NumeroProfilServeur != 0 && a.NumeroGroupeUtilisateurs != 0 && a.NumeroUtilisateur != 0;
  };
  LireSection(AFormatter, *base.XiAffectationUtilisateur(), 3, kTailleAffectationAncienne, AEntete, ligne);
}

}  // namespace

TNetBaseUtilisateurs& TNetFormatterBaseUtilisateursAncienne::Base() {
  if (FBase) return *FBase;
  for (Integer i = 0; FNetFichier && i < FNetFichier->GetNombreDonnees() && !FBase; ++i)
    FBase = dynamic_cast<TNetBaseUtilisateurs*>(FNetFichier->GetNetDonnee(i)->NetBase());
  if (!FBase) throw objectdb::EExceptionLectureFichier(u"Fichier profils : aucune base d'utilisateurs à lire");
  return *FBase;
}

TRef<core::IErreur> TNetFormatterBaseUtilisateursAncienne::LireEnteteFichier() {
  FCompteurTableALire = 0;
  FVersionProfilServeur = 0;
  FBase = nullptr;
  objectdb::TContexteFichierBase* contexte = FNetFichier ? FNetFichier->Contexte() : nullptr;
  if (!contexte) throw objectdb::EExceptionLectureFichier(u"Fichier profils : aucune base d'utilisateurs à lire");
  FVersionEcriture = contexte->VersionEcriture();
  const objectdb::TChargementBase* chargement = contexte->Chargement();
  if (chargement && chargement->LitUnStream()) {
    core::TypeVersion v = Version();
    v.NomApplication = FVersionEcriture.NomApplication;
    contexte->VersionLueDansEntete(v);
  }
  return {};
}

TRef<core::IErreur> TNetFormatterBaseUtilisateursAncienne::LireNetDonnee(objectdb::TCustomNetDonnee*& ANetDonnee) {
  TNetBaseUtilisateurs& base = Base();
  const Cardinal rang = FCompteurTableALire++;
  objectdb::TNetXi* table = base.NetXi(rang);
  ANetDonnee = table;
  if (!table || !base.BaseXiUTI()) throw objectdb::EExceptionLectureFichier(u"Fichier profils : table absente");
  TRef<core::IErreur> erreur;
  TRef<core::IErreur> e;
  table->FaireAvantLectureDonnee(e);
  core::AjouterAErreur(e, erreur, table->NomDonnee());
  TEnteteSection entete;
  ReadCardinal(entete.Version);
  ReadCardinal(entete.Nombre);
  ReadCardinal(entete.Compteur);
  // Under a profiles section of version 5, version 9 is 10.
  if (rang != 0 && FVersionProfilServeur == 5 && entete.Version == 9) entete.Version = 10;
  using FLecture = void (*)(TNetFormatterBaseUtilisateursAncienne&, TNetBaseUtilisateurs&, const TEnteteSection&);
  static constexpr FLecture kLectures[] = {&LireProfils, &LireUtilisateurs, &LireGroupes, &LireAffectations};
  kLectures[std::min<size_t>(rang, 3)](*this, base, entete);
  e = {};
  table->FaireApresLectureDonnee(e);
  core::AjouterAErreur(e, erreur, table->NomDonnee());
  return erreur;
}

objectdb::TypeInfosVersionFichier TNetFormatterBaseUtilisateursAncienne::InfosVersionFichier(
    core::TypeVersion& AVersion, TypeProduitQuorvel& AProduit) {
  AVersion = Version();
  AProduit = TypeProduitQuorvel::Tzq_BASEUTILISATEUR;
  return objectdb::TypeInfosVersionFichier::ivLues;
}

void TListeNetFormatterClassBaseUtilisateurs::InitialiserFormatters() {
  FNetFormatterEcriture = objectdb::ClasseNetFormatter<TNetFormatterBaseUtilisateurs>();
  FNetFormattersClassLecture = {FNetFormatterEcriture,
                                objectdb::ClasseNetFormatter<TNetFormatterBaseUtilisateursAncienne>()};
}

TNetControleBaseUtilisateurs::TNetControleBaseUtilisateurs(objectdb::TNetBase* ANetBase)
    : objectdb::TNetControleBase(ANetBase, u".profils") {
  SetSauverModifications(false);
}

// ---- the base ----

TNetBaseUtilisateurs::TNetBaseUtilisateurs(Cardinal ARangBase, ms::TBaseXiUtilisateurs* ABaseXi,
                                           objectdb::TNetControleBaseClass AControleBaseClass,
                                           TRef<objectdb::IListeNetFormatterClass> AListe)
    : objectdb::TNetBaseMonoFichier(AControleBaseClass,
                                    AListe ? std::move(AListe) : core::CreerRef<TListeNetFormatterClassBaseUtilisateurs>(),
                                    ARangBase),
      FBaseXiUTI(ABaseXi) {
  SetBaseXi(ABaseXi);
}

TNetBaseUtilisateurs::~TNetBaseUtilisateurs() { SetBaseXi(nullptr); }

void TNetBaseUtilisateurs::InitVersion(const String& AProduit) {
  core::TypeVersion v(core::kNoVersionProgramme, core::kNoSousVersionProgramme, core::kNoReleaseProgramme,
                      core::kNoSousReleaseProgramme);
  v.NomApplication = AProduit;
  SetVersionEcriture(v);
}

void TNetBaseUtilisateurs::AttacherGestionnairesVLQ() {
  FGestionnaires = GestionnairesUtilisateursVLQ(FBaseXiUTI);
  AttacherGestionnaires();
}

void TNetBaseUtilisateurs::DeclarerNetDonnees() {
  const core::TypeVersion creation(1, 0, 0, 0);
  const String suffixe = GetSuffixe();
  const std::pair<TypeClasseNetXi, std::type_index> classes[] = {
      {ClasseNetXi<TNetProfilServeur>(), typeid(ms::TXiProfilServeur)},
      {ClasseNetXi<TNetUtilisateur>(), typeid(ms::TXiUtilisateur)},
      {ClasseNetXi<TNetGroupeUtilisateurs>(), typeid(ms::TXiGroupeUtilisateurs)},
      {ClasseNetXi<TNetAffectationUtilisateur>(), typeid(ms::TXiAffectationUtilisateur)}};
  for (size_t i = 0; i < FNetXi.size(); ++i)
    FNetXi[i] = EnregistrerNetXi(*this, classes[i].first, classes[i].second, kSections[i].Table, suffixe, creation);
  AttacherGestionnaires();
}

void TNetBaseUtilisateurs::AttacherGestionnaires() {
  for (size_t i = 0; i < FNetXi.size(); ++i) AttacherGestionnaire(FNetXi[i], FGestionnaires[i]);
}

}  // namespace formats::shared
