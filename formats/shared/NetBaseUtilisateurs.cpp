#include "formats/shared/NetBaseUtilisateurs.h"

#include <algorithm>
#include <array>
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
using core::Word;

constexpr Cardinal kFinProfils = 555, kFinUtilisateurs = 666, kFinGroupes = 666, kFinAffectations = 555;
constexpr size_t kTailleAffectationAncienne = 16;

// Block sizes of the profiles, users and groups sections by version (1 to
// 10); 0: unknown.
constexpr size_t kTaillesBlocs[3][10] = {
    {372, 420, 448, 456, 808}, {80, 112, 0, 0, 0, 0, 112, 0, 91, 168}, {72, 72, 72, 72, 72, 72, 76, 75, 75, 108}};
size_t TailleBloc(size_t ASection, Cardinal V) { return V >= 1 && V <= 10 ? kTaillesBlocs[ASection][V - 1] : 0; }

// Reads the fields of a block at their offsets.
struct TBlocAncien {
  const uint8_t* P;
  Byte Octet(size_t O) const { return P[O]; }
  bool Booleen(size_t O) const { return P[O] != 0; }
  Word Mot(size_t O) const { return static_cast<Word>(P[O] | (P[O + 1] << 8)); }
  Cardinal Cardinal32(size_t O) const {
    return static_cast<Cardinal>(P[O]) | (static_cast<Cardinal>(P[O + 1]) << 8) |
           (static_cast<Cardinal>(P[O + 2]) << 16) | (static_cast<Cardinal>(P[O + 3]) << 24);
  }
  // A length byte then ACapacite ANSI bytes; a length above the capacity
  // raises EChaineCourteInvalide (damaged data).
  String Ansi(size_t O, core::Integer ACapacite) const {
    return core::ChaineCourteAnsiVersChaine(P[O], reinterpret_cast<const char*>(P + O + 1), ACapacite);
  }
  // The core's short string of capacity N (2 + 2N bytes), checked as above.
  template <int N>
  String Courte(size_t O) const {
    return core::_TYPE_CHAINE_COURTE<N>::DepuisOctets(P + O).VersChaine();
  }
  // ANSI up to AVersionAnsi, short string after.
  template <int N>
  String Texte(size_t O, bool AAnsi) const {
    return AAnsi ? Ansi(O, N) : Courte<N>(O);
  }
  template <size_t N>
  std::array<Byte, N> Octets(size_t O) const {
    std::array<Byte, N> r{};
    std::memcpy(r.data(), P + O, N);
    return r;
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

// An old row without an ident takes the table's next one: an ident of 0
// names no row and would collide with the next such row.
template <class Xi, class T>
void CreerLigneAncienne(Xi& ATable, T& ALigne, const char16_t* ANomTable) {
  if (ALigne.Ident == 0) ALigne.Ident = ATable.CompteurIdent() + 1;
  if (ALigne.Ident > ATable.CompteurIdent()) ATable.SetCompteurIdent(ALigne.Ident);
  if (ATable.CreerArticle(ALigne) == 0)
    throw objectdb::EExceptionLectureStream(
        core::FormaterMessage(u"%s : article de l'ancien format refusé (ident %u)", {String(ANomTable), core::Int64(ALigne.Ident)}));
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
    core::TypeVersion v = FVersionEcriture;
    v.NoVersion = 1;
    v.NoSousVersion = v.NoRelease = v.NoSousRelease = 0;
    contexte->VersionLueDansEntete(v);
  }
  return {};
}

void TNetFormatterBaseUtilisateursAncienne::VerifierRestant(Cardinal ANombre, size_t ATaille) {
  const int64_t restant = GetStream()->Restant();
  if (static_cast<uint64_t>(ANombre) * ATaille + sizeof(Cardinal) > static_cast<uint64_t>(std::max<int64_t>(restant, 0)))
    throw core::EReadError();
}

template <class Ligne, class Xi, class F>
void TNetFormatterBaseUtilisateursAncienne::LireSection(Xi& AXi, const char16_t* ANomTable, size_t ATaille,
                                                        const char16_t* AInconnue, Cardinal ANombre, Cardinal ACompteur,
                                                        Cardinal AFin, const char16_t* AMauvaiseFin, F ALigne) {
  if (ATaille == 0) ErreurSection(AInconnue);
  AXi.SetCompteurIdent(ACompteur);
  VerifierRestant(ANombre, ATaille);
  FBloc.resize(ATaille);
  for (Cardinal i = 0; i < ANombre; ++i) {
    ReadBuffer(FBloc.data(), static_cast<Integer>(ATaille));
    Ligne ligne;
    AXi.InitialiserArticle(ligne);
    if (ALigne(TBlocAncien{FBloc.data()}, ligne)) CreerLigneAncienne(AXi, ligne, ANomTable);
  }
  Cardinal fin = 0;
  ReadCardinal(fin);
  if (fin != AFin) ErreurSection(AMauvaiseFin);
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
  Cardinal version = 0, nombre = 0, compteur = 0;
  ReadCardinal(version);
  ReadCardinal(nombre);
  ReadCardinal(compteur);
  // Under a profiles section of version 5, version 9 is 10.
  if (rang != 0 && FVersionProfilServeur == 5 && version == 9) version = 10;
  switch (rang) {
    case 0: LireProfils(version, nombre, compteur); break;
    case 1: LireUtilisateurs(version, nombre, compteur); break;
    case 2: LireGroupes(version, nombre, compteur); break;
    default: LireAffectations(nombre, compteur); break;
  }
  e = {};
  table->FaireApresLectureDonnee(e);
  core::AjouterAErreur(e, erreur, table->NomDonnee());
  return erreur;
}

void TNetFormatterBaseUtilisateursAncienne::LireProfils(Cardinal AVersion, Cardinal ANombre, Cardinal ACompteur) {
  ms::TXiProfilServeur& xi = *Base().BaseXiUTI()->XiProfilServeur();
  const bool ansi = AVersion <= 4;
  // Port, associated base, host, host address, the two flags.
  struct TPositions {
    size_t Port, Base, Poste, Adresse, Iconifier, Demarrer;
  };
  static constexpr TPositions kPositions[] = {{38, 40, 296, 328, 368, 369},
                                             {38, 40, 296, 328, 418, 419},
                                             {37, 68, 324, 356, 446, 447},
                                             {37, 68, 324, 356, 454, 455},
                                             {70, 132, 644, 708, 806, 807}};
  const size_t taille = TailleBloc(0, AVersion);
  const TPositions& o = kPositions[taille ? AVersion - 1 : 0];
  FVersionProfilServeur = AVersion;
  const auto ligne = [&](const TBlocAncien& b, TypeProfilServeur& p) {
    const Cardinal ident = b.Cardinal32(0);
    const String nom = ident == 0 && ansi ? String() : b.Texte<32>(4, ansi);
    if (!ansi || (ident != 0 && !nom.empty())) {
      p.Ident = ident;
      p.Nom = nom;
      p.PortTcpEcoute = AVersion <= 2 ? platform::U16(std::to_string(b.Mot(o.Port))) : b.Texte<30>(o.Port, ansi);
      p.BaseAssociee = b.Texte<255>(o.Base, ansi);
      p.PosteHote = b.Texte<30>(o.Poste, ansi);
      p.AdresseHote.Famille = b.Mot(o.Adresse);
      p.AdresseHote.Port = b.Mot(o.Adresse + 2);
      p.AdresseHote.Adresse = b.Cardinal32(o.Adresse + 4);
      p.AdresseHote.Zero1 = b.Cardinal32(o.Adresse + 8);
      p.AdresseHote.Zero2 = b.Cardinal32(o.Adresse + 12);
      p.Iconifier = b.Booleen(o.Iconifier);
      p.DemarrerEnService = b.Booleen(o.Demarrer);
    }
    ms::TXiProfilServeur::Corriger(p);
    if (Base().FInterventionsBaseUtilisateurs) Base().FInterventionsBaseUtilisateurs->AjusterProfilServeurAncien(p);
    return true;
  };
  LireSection<TypeProfilServeur>(xi, u"ProfilServeur", taille, u"Version ProfilServeur inconnue", ANombre, ACompteur,
                                 kFinProfils, u"Un problème est survenu lors de la lecture des profils serveur !",
                                 ligne);
}

void TNetFormatterBaseUtilisateursAncienne::LireUtilisateurs(Cardinal AVersion, Cardinal ANombre, Cardinal ACompteur) {
  const Cardinal v = AVersion;
  ms::TXiUtilisateur& xi = *Base().BaseXiUTI()->XiUtilisateur();
  // Login, password, the two flags.
  struct TPositions {
    size_t Login, MotDePasse, Modifiable, Admin;
  };
  const TPositions o = v == 1    ? TPositions{37, 41, 57, 79}
                       : v == 9  ? TPositions{37, 73, 89, 90}
                       : v == 10 ? TPositions{70, 138, 166, 167}
                                 : TPositions{37, 72, 88, 110};
  const auto ligne = [&](const TBlocAncien& b, TypeUtilisateur& u) {
    u.Ident = b.Cardinal32(0);
    const String nom = b.Texte<32>(4, v <= 9);
    if (v == 10) {
      std::memcpy(u.Login.FValeurCryptee.data(), b.P + o.Login, core::kTailleLoginCrypte);
      std::memcpy(u.MotDePasse.FValeurCryptee.data(), b.P + o.MotDePasse, core::kTailleMotDePasseCrypte);
    } else {
      u.Login = core::ChaineVersLoginCrypte(
          v == 9 ? core::AncienLoginCrypteVersChaine(b.Octets<core::kTailleAncienLoginCrypte>(o.Login))
                 : b.Ansi(o.Login, 3));
    }
    const String login = core::LoginCrypteVersChaine(u.Login);
    if (v != 10) {
      const bool garderCasse = (v == 1 || v == 2 || v == 7) && (login == u"ENT" || login == u"SSO");
      u.MotDePasse = core::AncienMotDePasseVersMotDePasseCrypte(
          b.Octets<core::kTailleAncienMotDePasseCrypte>(o.MotDePasse), garderCasse);
    }
    u.NomUtilisateur = nom.empty() ? login : nom;
    u.MDPModifiable = b.Booleen(o.Modifiable);
    u.AdminPotentiel = b.Booleen(o.Admin);
    u.GenreUtilisateur = GenreDuLogin(login);
    return true;
  };
  LireSection<TypeUtilisateur>(xi, u"Utilisateur", TailleBloc(1, v), u"Version Utilisateurs inconnue", ANombre,
                               ACompteur, kFinUtilisateurs,
                               u"Un problème est survenu lors de la lecture des utilisateurs !", ligne);
}

void TNetFormatterBaseUtilisateursAncienne::LireGroupes(Cardinal AVersion, Cardinal ANombre, Cardinal ACompteur) {
  using A = ms::TypeAutorisationGroupe;
  const Cardinal v = AVersion;
  ms::TXiGroupeUtilisateurs& xi = *Base().BaseXiUTI()->XiGroupeUtilisateurs();
  const size_t oAutorisations = v == 10 ? 70 : 37;
  IInterventionsBaseUtilisateurs* intervention = Base().FInterventionsBaseUtilisateurs.Get();
  const core::TypeVersion versionSection(1, 0, 0, v);
  const bool convertir = intervention && versionSection.InferieurA(FVersionEcriture, 4);
  const auto ligne = [&](const TBlocAncien& b, TypeGroupeUtilisateurs& g) {
    g.Ident = b.Cardinal32(0);
    g.Nom = b.Texte<32>(4, v <= 9);
    Byte a = b.Octet(oAutorisations);
    g.Droits = ms::TypeDroits::DepuisOctets(b.P + oAutorisations + 1);
    if (v >= 7) {
      const size_t oDeconnexion = v == 10 ? 103 : 70;
      g.DeconnexionAuto = b.Booleen(oDeconnexion);
      g.DelaiDeconnexion = b.Cardinal32(v == 10 ? 104 : v == 7 ? 72 : 71);
    } else {
      g.DeconnexionAuto = false;
      g.DelaiDeconnexion = 900;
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
  LireSection<TypeGroupeUtilisateurs>(xi, u"GroupeUtilisateurs", TailleBloc(2, v),
                                      u"Version groupe utilisateurs inconnue", ANombre, ACompteur, kFinGroupes,
                                      u"Problème de lecture des groupes utilisateurs", ligne);
}

void TNetFormatterBaseUtilisateursAncienne::LireAffectations(Cardinal ANombre, Cardinal ACompteur) {
  ms::TBaseXiUtilisateurs& base = *Base().BaseXiUTI();
  ms::TXiAffectationUtilisateur& xi = *base.XiAffectationUtilisateur();
  const auto ligne = [&](const TBlocAncien& b, TypeAffectationUtilisateur& a) {
    a.Ident = b.Cardinal32(0);
    a.NumeroProfilServeur = base.XiProfilServeur()->IdentEnNumero(b.Cardinal32(4));
    a.NumeroGroupeUtilisateurs = base.XiGroupeUtilisateurs()->IdentEnNumero(b.Cardinal32(8));
    a.NumeroUtilisateur = base.XiUtilisateur()->IdentEnNumero(b.Cardinal32(12));
    return a.NumeroProfilServeur != 0 && a.NumeroGroupeUtilisateurs != 0 && a.NumeroUtilisateur != 0;
  };
  LireSection<TypeAffectationUtilisateur>(xi, u"AffectationUtilisateur", kTailleAffectationAncienne, nullptr, ANombre,
                                          ACompteur, kFinAffectations,
                                          u"Problème de lecture de l'affectation utilisateur", ligne);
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
  const char16_t* const noms[] = {u"ProfilServeur", u"Utilisateur", u"GroupeUtilisateurs", u"AffectationUtilisateur"};
  for (size_t i = 0; i < FNetXi.size(); ++i)
    FNetXi[i] = EnregistrerNetXi(*this, classes[i].first, classes[i].second, noms[i], suffixe, creation);
  AttacherGestionnaires();
}

void TNetBaseUtilisateurs::AttacherGestionnaires() {
  for (size_t i = 0; i < FNetXi.size(); ++i) AttacherGestionnaire(FNetXi[i], FGestionnaires[i]);
}

}  // namespace formats::shared
