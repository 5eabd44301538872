#include "formats/shared/NetXiQdr_ProfesseurAncien.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

#include "core/Type_LoginCrypte.h"
#include "formats/shared/AuthentifiantsAnciens.h"
#include "model/queries/BaseXiQdr.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Statut.h"
#include "objectdb/NetBase.h"
#include "platform/Horloge.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using ms::TypeGenreAuthentifiant;

// ---- the records at their offsets ----

QUORVEL_TAILLE_BRUTE(TypeNetProfesseurZKTAvant1305);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, Nom, 4);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, Prenom, 35);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, AbreviationNom, 52);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, Infos, 58);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, EMail, 99);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, NombreDOccurences, 160);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, IdentCivilite, 164);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, IdentDiscipline, 168);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, NumeroIndividu, 172);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, TravailEnDemiJournee, 183);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, QuotiteAnnuelle, 184);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, QuotiteService, 192);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, MaxHeuresParJour, 200);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, MaxHeuresApresMidi, 208);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, MaxHeuresServices, 216);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, MaxMatinsTravailles, 224);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, DemiJoursLibresGarantis, 236);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, IdentStatut, 240);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, RemplacantPotentiel, 244);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, NombreHeuresP1, 248);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, DateNaissance, 256);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, LieuNaissance, 264);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, Diplome, 295);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, IdentEtablissementVS, 356);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, DureeComplementaireService, 360);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, Commentaire, 368);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, NumeroInsee, 624);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, DateEntreeEchelon, 640);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, NoteInspection, 648);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, IdentMatierePref, 656);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, AccepteSMS, 660);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, JoursEcourtesAuPlusTotGarantis, 664);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1305, NombreHeuresEcourteesAuPlusTard, 676);
QUORVEL_TAILLE_BRUTE(TypeNetProfesseurZKTAvant1401);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1401, NoteInspection, 648);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1401, NomInspecteur, 656);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1401, IdentMatierePref, 720);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1401, AccepteSMS, 724);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1401, JoursEcourtesAuPlusTotGarantis, 728);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1401, NombreHeuresEcourteesAuPlusTard, 740);
QUORVEL_TAILLE_BRUTE(TypeNetProfesseurZKTAvant1500);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1500, NomInspecteur, 656);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1500, IdentMatierePref, 720);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1500, NombreHeuresEcourteesAuPlusTard, 740);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1500, JoursConcernesDemiPension, 744);
QUORVEL_TAILLE_BRUTE(TypeNetProfesseurZKTAvant1600);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, Nom, 4);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, Prenom, 66);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, AbreviationNom, 100);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, Infos, 112);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, EMail, 194);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, NombreDOccurences, 316);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, IdentCivilite, 320);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, IdentDiscipline, 324);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, NumeroIndividu, 328);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, TravailEnDemiJournee, 350);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, QuotiteAnnuelle, 351);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, QuotiteServiceRendu, 367);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, MaxHeuresParJour, 375);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, MaxHeuresServices, 387);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, MaxMatinsTravailles, 395);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, DemiJoursLibresGarantis, 407);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, IdentStatut, 411);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, RemplacantPotentiel, 415);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, NombreHeuresP1, 416);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, DateNaissance, 420);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, LieuNaissance, 428);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, Diplome, 490);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, IdentEtablissementVS, 612);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, DureeComplementaireService, 616);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, Commentaire, 624);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, NumeroInsee, 1136);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, DateEntreeEchelon, 1164);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, NoteInspection, 1172);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, NomInspecteur, 1180);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, IdentMatierePref, 1302);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, AccepteSMS, 1306);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, JoursEcourtesAuPlusTotGarantis, 1307);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, NombreHeuresEcourteesAuPlusTard, 1319);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurZKTAvant1600, JoursConcernesDemiPension, 1323);
QUORVEL_TAILLE_BRUTE(TypeNetProfesseurVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant12_0_0, IdentAutorisation, 4);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant12_0_0, Nom, 8);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant12_0_0, Prenom, 70);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant12_0_0, IdentCivilite, 104);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant12_0_0, NumeroGeneration, 108);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant12_0_0, MotDePasse, 112);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant12_0_0, MasquerMDP, 140);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant12_0_0, Historique, 141);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant12_0_0, IdentInfosProfesseur, 142);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant12_0_0, IdentDiscipline, 146);
QUORVEL_TAILLE_BRUTE(TypeNetProfesseurVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant11_0_0, Nom, 8);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant11_0_0, Prenom, 39);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant11_0_0, IdentCivilite, 56);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant11_0_0, NumeroGeneration, 60);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant11_0_0, MotDePasse, 64);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant11_0_0, MasquerMDP, 80);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant11_0_0, Historique, 81);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant11_0_0, IdentInfosProfesseur, 84);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurVLQAvant11_0_0, IdentDiscipline, 88);
QUORVEL_TAILLE_BRUTE(TypeNetProfesseurBrisquetVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurBrisquetVLQAvant11_0_0, EstExtrait, 8);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurBrisquetVLQAvant11_0_0, Nom, 9);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurBrisquetVLQAvant11_0_0, Prenom, 40);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurBrisquetVLQAvant11_0_0, IdentCivilite, 60);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurBrisquetVLQAvant11_0_0, NumeroGeneration, 64);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurBrisquetVLQAvant11_0_0, MotDePasse, 68);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurBrisquetVLQAvant11_0_0, MasquerMDP, 84);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurBrisquetVLQAvant11_0_0, Historique, 85);
QUORVEL_CHAMP_BRUT(TypeNetProfesseurBrisquetVLQAvant11_0_0, IdentInfosProfesseur, 88);

namespace {

constexpr const char16_t* kPbConversion = u"Pb conversion base";

void AjouterErreurConversion(const char16_t* AMessage, TRef<core::IErreur>& AErreur) {
  core::AjouterAErreur(core::NouvelleErreur(AMessage), AErreur, kPbConversion);
}

// A text cut to the capacity of the current field.
template <int N>
core::_TYPE_CHAINE_COURTE<N> Tronque(const String& ATexte) {
  return core::_TYPE_CHAINE_COURTE<N>(ATexte);  // keeps the first N code units
}

// A row made locally (CreerCS) under the table's next ident.
template <class Xi, class Row>
Cardinal CreerLocalement(Xi* ATable, Row& ALigne) {
  if (!ATable) return 0;
  ALigne.Ident = ATable->CompteurIdent() + 1;
  const Cardinal numero = ATable->CreerCS(ALigne);
  if (numero != 0 && ATable->CompteurIdent() < ALigne.Ident) ATable->SetCompteurIdent(ALigne.Ident);
  return numero;
}

constexpr std::u16string_view kPrefixeLoginARenouveler = u"1RAZ";

// A duration of a packed layout, taken by its value: the record may hold it
// at an odd offset, where no reference to it may be bound.
core::TypeDuree Duree(double AJours) { return core::TypeDuree::DepuisReel(AJours); }

template <class S>
constexpr bool kAvecInspecteur = requires(const S& s) { s.NomInspecteur; };
template <class S>
constexpr bool kAvecDemiPension = requires(const S& s) { s.JoursConcernesDemiPension; };
template <class S>
constexpr bool kAvecDiscipline = requires(const S& s) { s.IdentDiscipline; };
template <class S>
constexpr bool kTexteUnicode = std::is_same_v<decltype(S::Nom), core::_TYPE_CHAINE_COURTE<30>>;

}  // namespace

// ---- what the old readers share ----

template <class Stored>
void TNetProfesseurAncien<Stored>::FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) {
  TNetXiQdrType<TypeProfesseur, Stored>::FaireAvantLectureDonnee(AErreur);
  FHistorique = ConvertisseurProfesseurHistorique(this);
  FInspecteurs = ConvertisseurInspecteurPedagogique(this);
  FDictionnaireEtablissementsVS = this->Convertisseurs();
  FEtablissementsVS = nullptr;
  if (FDictionnaireEtablissementsVS)
    if (core::TObject* t = FDictionnaireEtablissementsVS->Get(kTranslateurEtablissementVSAvantMarvix))
      FEtablissementsVS = core::Interroger<core::ITranslateurCardinal>(core::InterfaceDe(t)).Get();
  constexpr bool kZkt = !std::is_same_v<Stored, TypeNetProfesseurVLQAvant12_0_0> &&
                        !std::is_same_v<Stored, TypeNetProfesseurVLQAvant11_0_0> &&
                        !std::is_same_v<Stored, TypeNetProfesseurBrisquetVLQAvant11_0_0>;
  objectdb::TNetBase* base = this->NetBaseObjet();
  if (!base) return;
  auto* table =
      dynamic_cast<objectdb::TCustomNetTable*>(base->GetNetDonneeDuNom(kZkt ? u"AUTORISATIONPROFESSEUR" : u"STATUT"));
  if (table) table->GererArticlesInitiaux(false);
}

template <class Stored>
const typename TNetProfesseurAncien<Stored>::TTables& TNetProfesseurAncien<Stored>::Tables() {
  if (!FTablesTrouvees && this->FBaseXi) {
    TBaseXi& b = *this->FBaseXi;
    FTables = {b.GetTable<ms::TXiCivilite>(),     b.GetTable<ms::TXiDiscipline>(),
               b.GetTable<ms::TXiStatut>(),       b.GetTable<ms::TXiEtablissement>(),
               b.GetTable<ms::TXiMatiere>(),      b.GetTable<ms::TXiAutorisationProfesseur>(),
               b.GetTable<ms::TXiContraintesProfesseur>(), b.GetTable<ms::TXiCoordonnees>(),
               b.GetTable<ms::TXiAuthentifiant>(),        RequetesAuthentifiantDe(&b)};
    FTablesTrouvees = true;
  }
  return FTables;
}

template <class Stored>
Cardinal TNetProfesseurAncien<Stored>::CreerAuthentifiant(TypeGenreAuthentifiant AGenre,
                                                          const core::TypeLoginCrypte& ALogin,
                                                          const core::TypeMotDePasseCrypte& AMotDePasse,
                                                          bool AMasquerMDP) {
  return CreerAuthentifiant(ServiceRecense<mc::IServiceAuthentifiant>(this->FBaseXi), AGenre, ALogin, AMotDePasse,
                            AMasquerMDP);
}

template <class Stored>
Cardinal TNetProfesseurAncien<Stored>::CreerAuthentifiant(const TRef<mc::IServiceAuthentifiant>& AService,
                                                          TypeGenreAuthentifiant AGenre,
                                                          const core::TypeLoginCrypte& ALogin,
                                                          const core::TypeMotDePasseCrypte& AMotDePasse,
                                                          bool AMasquerMDP) {
  // The table's initialisation enciphers an empty login and password that
  // are replaced at once: made once, and dated for each row as it would be.
  if (!FAuthentifiantInitial) {
    FAuthentifiantInitial.emplace();
    if (auto* table = Tables().Authentifiants) table->InitialiserArticle(*FAuthentifiantInitial);
  }
  ms::TypeAuthentifiant a = *FAuthentifiantInitial;
  a.DateModifMDP = platform::HorlogeCourante().Maintenant();
  return CreerAuthentifiantParService(AService, std::move(a), AGenre, ms::TypeGenreConnexion::GConnex_PersonnelProfs,
                                      ALogin, AMotDePasse, AMasquerMDP);
}

template <class Stored>
core::TypeLoginCrypte TNetProfesseurAncien<Stored>::LoginInitial(const String& ANom, const String& APrenom,
                                                                 TypeGenreAuthentifiant AGenre) {
  const auto calcul = [&](model::queries::TRequetesAuthentifiant& r, core::TypeLoginCrypte& l) {
    r.LoginInitialDeGenreProfesseur(ANom, APrenom, AGenre, 0, l);
  };
  // By reference: a function object holding three references would be
  // allocated for each login.
  return LoginInitialParRequetes(Tables().Requetes, std::cref(calcul));
}

template <class Stored>
Cardinal TNetProfesseurAncien<Stored>::Civilite(Cardinal AIdent, Cardinal AInitiale, TRef<core::IErreur>& AErreur) {
  auto* civilites = Tables().Civilites;
  const Cardinal n = IdentEnNumeroDeserialisation(civilites, AIdent, false, this->FXi, AErreur);
  return civilites && civilites->LaCiviliteNeCorrespondPasALaCiviliteVide(n) ? n : AInitiale;
}

// ---- the timetabling product's layouts ----

template <class Stored>
TRef<core::IErreur> TNetProfesseurZKTAncien<Stored>::DeserialiserArticle(const Stored& N, TypeProfesseur& X,
                                                                         TypeNetCommande) {
  TRef<core::IErreur> erreur;
  TBaseXi* base = this->FBaseXi;
  const TXiClientServeur_* moi = this->FXi;
  const auto& tables = this->Tables();
  // 1. The ident, the texts (the ANSI ones cut to the current capacities)
  // and the numbers.
  X.Ident = N.Ident;
  if constexpr (kTexteUnicode<Stored>) {
    X.Nom = N.Nom;
    X.Prenom = N.Prenom;
    X.AbreviationNom = N.AbreviationNom;
    X.Infos = N.Infos;
    X.NumeroIndividu = N.NumeroIndividu;
    X.LieuNaissance = N.LieuNaissance;
    X.Diplome = N.Diplome;
    X.Commentaire = N.Commentaire;
    X.NumeroInsee = N.NumeroInsee;
    X.QuotiteServiceRendu = Duree(N.QuotiteServiceRendu.FValeur);
  } else {
    X.Nom = Tronque<30>(N.Nom.VersChaine());
    X.Prenom = Tronque<16>(N.Prenom.VersChaine());
    X.AbreviationNom = Tronque<5>(N.AbreviationNom.VersChaine());
    X.Infos = Tronque<40>(N.Infos.VersChaine());
    X.NumeroIndividu = Tronque<10>(N.NumeroIndividu.VersChaine());
    X.LieuNaissance = Tronque<30>(N.LieuNaissance.VersChaine());
    X.Diplome = Tronque<60>(N.Diplome.VersChaine());
    X.Commentaire = Tronque<255>(N.Commentaire.VersChaine());
    X.NumeroInsee = Tronque<13>(N.NumeroInsee.VersChaine());
  }
  X.NombreDoccurences = N.NombreDOccurences;
  X.QuotiteAnnuelle = Duree(N.QuotiteAnnuelle.FValeur);
  X.QuotiteService = Duree(N.QuotiteService.FValeur);
  X.MaxHeuresServices = Duree(N.MaxHeuresServices.FValeur);
  X.RemplacantPotentiel = N.RemplacantPotentiel != 0;
  X.NombreHeuresP1 = N.NombreHeuresP1;
  X.DateNaissance = N.DateNaissance;
  X.DateEntreeEchelon = N.DateEntreeEchelon;
  X.NoteInspection = N.NoteInspection;
  // 2. The civility, unless it is the empty one.
  X.NumeroCivilite = this->Civilite(N.IdentCivilite, X.NumeroCivilite, erreur);
  // 3. The discipline, required; the old empty discipline keeps the row's.
  auto* disciplines = tables.Disciplines;
  const Cardinal discipline = IdentEnNumeroDeserialisation(disciplines, N.IdentDiscipline, true, moi, erreur);
  if (!disciplines || discipline != disciplines->NumeroAncienArticleVideZKT()) X.NumeroDiscipline = discipline;
  // 4. The status, required.
  X.NumeroStatut = IdentEnNumeroDeserialisation(tables.Statuts, N.IdentStatut, true, moi, erreur);
  // 5. The establishment, through the old bases' translator: its absence
  // raises, and the reading drops the row with that message.
  core::TDictionnaireConvertisseurs* dictionnaire = this->Convertisseurs();
  const Cardinal etablissement =
      this->FEtablissementsVS && dictionnaire == this->FDictionnaireEtablissementsVS
          ? this->FEtablissementsVS->Translater(N.IdentEtablissementVS)
      : dictionnaire ? dictionnaire->Translater(kTranslateurEtablissementVSAvantMarvix, N.IdentEtablissementVS)
                     : 0;
  X.NumeroEtablissementVS = IdentEnNumeroDeserialisation(tables.Etablissements, etablissement, false, moi, erreur);
  // 6. The preferred subject, the empty one by default.
  auto* matieres = tables.Matieres;
  X.NumeroMatierePref = IdentEnNumeroDeserialisation(matieres, N.IdentMatierePref, true, moi, erreur, true,
                                                     matieres ? matieres->NumeroArticleVide() : 0);
  // 7. The built-in profile 1.
  if (auto* profils = tables.Profils) X.NumeroAutorisation = profils->NumeroArticleProfil1();
  // 8. The rows the old row carried; a failure ends this block, unreported.
  try {
    ms::TypeContraintesProfesseur c;
    auto* contraintes = tables.Contraintes;
    if (contraintes) contraintes->InitialiserArticle(c);
    c.TravailEnDemiJournee = N.TravailEnDemiJournee != 0;
    c.MaxHeuresParJour = N.MaxHeuresParJour;
    c.MaxHeuresMatin = N.MaxHeuresMatin;
    c.MaxHeuresApresMidi = N.MaxHeuresApresMidi;
    c.MaxMatinsTravailles = N.MaxMatinsTravailles;
    c.MaxApresMidisTravailles = N.MaxApresMidisTravailles;
    c.JoursLibresGarantis = N.JoursLibresGarantis;
    c.DemiJoursLibresGarantis = N.DemiJoursLibresGarantis;
    c.JoursEcourtesAuPlusTotGarantis = N.JoursEcourtesAuPlusTotGarantis;
    c.NombreHeuresEcourteesAuPlusTot = N.NombreHeuresEcourteesAuPlusTot;
    c.JoursEcourtesAuPlusTardGarantis = N.JoursEcourtesAuPlusTardGarantis;
    c.NombreHeuresEcourteesAuPlusTard = N.NombreHeuresEcourteesAuPlusTard;
    if constexpr (kAvecDemiPension<Stored>) {
      const core::Byte jours = N.JoursConcernesDemiPension;
      c.JoursConcernesDemiPension = ms::TypeJoursSemaine::DepuisOctets(&jours);
    }
    X.NumeroContraintes = CreerLocalement(contraintes, c);
    const String email = N.EMail.VersChaine();
    const bool accepteSMS = N.AccepteSMS != 0;
    if (!email.empty() || accepteSMS) {
      ms::TypeCoordonnees k;
      auto* coordonnees = tables.Coordonnees;
      if (coordonnees) coordonnees->InitialiserArticle(k);
      k.SMSAutorise = accepteSMS;
      k.EMail = email;
      k.EMailAutorise = !email.empty();
      X.NumeroCoordonnees = CreerLocalement(coordonnees, k);
    }
    const String nom = X.Nom.VersChaine();
    const String prenom = X.Prenom.VersChaine();
    Cardinal* numeros[] = {&X.NumeroAuthentifiant, &X.NumeroAuthentifiantENT, &X.NumeroAuthentifiantBrisquet};
    const TypeGenreAuthentifiant genres[] = {TypeGenreAuthentifiant::GAut_Marvix, TypeGenreAuthentifiant::GAut_ENT,
                                             TypeGenreAuthentifiant::GAut_Brisquet};
    using model::queries::TRequetesAuthentifiant;
    const auto service = ServiceRecense<mc::IServiceAuthentifiant>(this->FBaseXi);  // once for the three
    for (size_t i = 0; i < 3; ++i)
      *numeros[i] = this->CreerAuthentifiant(service, genres[i], this->LoginInitial(nom, prenom, genres[i]),
                                             TRequetesAuthentifiant::MotdePasseInitialDeGenre(genres[i]), false);
    if constexpr (kAvecInspecteur<Stored>) {
      const String inspecteur = N.NomInspecteur.VersChaine();
      X.NumeroInspecteur = this->FInspecteurs
                               ? this->FInspecteurs->ConvertirDepuisNom(inspecteur)
                               : TConvertisseurInspecteurPedagogique(base).ConvertirDepuisNom(inspecteur);
    }
  } catch (...) {
    // What was made before stays.
  }
  return erreur;
}

// ---- this product's layouts ----

template <class Stored>
void TNetProfesseurVLQAncien<Stored>::LireInfosProfesseur(Cardinal AIdentInfos, TypeProfesseur& X,
                                                          TRef<core::IErreur>& AErreur) {
  auto* infos = this->FBaseXi->template GetTable<TXiInfosProfesseurVlqAvantMarvix>();
  if (!infos) return;
  const Cardinal numero = IdentEnNumeroDeserialisation(infos, AIdentInfos, true, this->FXi, AErreur);
  const TypeInfosProfesseurVlqAvantMarvix* ligne = numero != 0 ? infos->Lire(numero) : nullptr;
  if (!ligne) {
    AjouterErreurConversion(u"Récupération des données infos Professeur non faites", AErreur);
    return;
  }
  // Logins still marked for renewal get a fresh initial one.
  auto* authentifiants = this->Tables().Authentifiants;
  const auto service = ServiceRecense<mc::IServiceAuthentifiant>(this->FBaseXi);
  for (const Cardinal n : {ligne->NumeroAuthentifiant, ligne->NumeroAuthentifiantENT, ligne->NumeroAuthentifiantCAS}) {
    const ms::TypeAuthentifiant* lu = authentifiants && n != 0 ? authentifiants->Lire(n) : nullptr;
    if (!lu || !core::LoginCrypteVersChaine(lu->Login).starts_with(kPrefixeLoginARenouveler)) continue;
    ms::TypeAuthentifiant a = *lu;
    a.Login = this->LoginInitial(X.Nom.VersChaine(), X.Prenom.VersChaine(), a.GenreAuthentifiant);
    a.GenreModifMDP = ms::TypeModificationMotDePasse::TMMDP_Initialisation;
    (void)ModifierParService(service, [&](mc::IServiceAuthentifiant& s) {
      return s.Modifier(n, CommeArticleContrat<mc::TypeAuthentifiant>(a), true);
    });
  }
  X.NumeroAuthentifiant = ligne->NumeroAuthentifiant;
  X.NumeroAuthentifiantENT = ligne->NumeroAuthentifiantENT;
  X.NumeroAuthentifiantCAS = ligne->NumeroAuthentifiantCAS;
  X.NumeroCoordonnees = ligne->NumeroCoordonnees;
  X.NUMEN = Tronque<16>(ligne->NUMEN);
  X.ParametresInternet = Tronque<255>(ligne->ParametresInternet);
  X.DestinataireInfosGenerales = ligne->DestinataireInfosGenerales;
  X.DestinataireInfosParent = ligne->DestinataireInfosParents;
  X.ConsultationCDTAutorisee = ligne->ConsultationCDTAutorisee;
  X.CodeProfesseur = Tronque<30>(ligne->CodeProfesseur);
  X.DateDerniereTentativeAuthentification = ligne->DateDerniereTentativeAuthentification;
  X.TentativeConnexionCompteAvecEchec = ligne->TentativeConnexionCompteAvecEchec;
}

template <class Stored>
TRef<core::IErreur> TNetProfesseurVLQAncien<Stored>::DeserialiserArticle(const Stored& N, TypeProfesseur& X,
                                                                         TypeNetCommande) {
  constexpr bool kAvant12 = std::is_same_v<Stored, TypeNetProfesseurVLQAvant12_0_0>;
  TRef<core::IErreur> erreur;
  TBaseXi* base = this->FBaseXi;
  const TXiClientServeur_* moi = this->FXi;
  const bool historique = N.Historique != 0;
  // 1. The ident.
  X.Ident = N.Ident;
  // 2. The rights profile.
  auto* profils = this->Tables().Profils;
  if constexpr (kAvant12) {
    const Cardinal trouve = N.IdentAutorisation != 0 && profils ? profils->IdentEnNumero(N.IdentAutorisation) : 0;
    const Cardinal profil1 = profils ? profils->NumeroArticleProfil1() : 0;
    X.NumeroAutorisation = trouve != 0 ? trouve : (historique && N.IdentAutorisation == 0 ? 0 : profil1);
  } else {
    X.NumeroAutorisation = IdentEnNumeroDeserialisation(profils, N.IdentAutorisation, true, moi, erreur);
  }
  // 3. The names.
  if constexpr (kAvant12) {
    X.Nom = N.Nom;
    X.Prenom = N.Prenom;
  } else {
    X.Nom = Tronque<30>(N.Nom.VersChaine());
    X.Prenom = Tronque<16>(N.Prenom.VersChaine());
  }
  // 4. The civility, unless it is the empty one.
  X.NumeroCivilite = this->Civilite(N.IdentCivilite, X.NumeroCivilite, erreur);
  // 5. The generation.
  X.NumeroGeneration = N.NumeroGeneration;
  // 6. The teacher-edition password: the old 16-byte form deciphered and
  // upper-cased, the 28-byte one as stored.
  core::TypeMotDePasseCrypte motDePasse;
  if constexpr (kAvant12)
    motDePasse = N.MotDePasse;
  else
    motDePasse = core::AncienMotDePasseVersMotDePasseCrypte(N.MotDePasse, false);
  // 7. The discipline, optional.
  if constexpr (kAvecDiscipline<Stored>)
    X.NumeroDiscipline =
        IdentEnNumeroDeserialisation(this->Tables().Disciplines, N.IdentDiscipline, false, moi, erreur);
  // 8. A past-year teacher leaves the teachers; either way the old ident is
  // recorded with the ident it now names.
  Cardinal identPris = X.Ident;
  if (historique) {
    identPris = 0;
    const Cardinal numero = CreerParService(
        GetServiceProfesseurHistorique(base), [&](mc::IServiceProfesseurHistorique& s, Cardinal& n) {
          return s.Creer(X.Nom.VersChaine(), X.Prenom.VersChaine(), X.NumeroCivilite, n);
        });
    auto* anciens = base->template GetTable<TXiProfesseurHistorique>();
    if (const TypeProfesseurHistorique* cree = numero != 0 && anciens ? anciens->Lire(numero) : nullptr)
      identPris = cree->Ident;
  }
  if (this->FHistorique) {
    try {
      this->FHistorique->AjouterTranslation(N.Ident, identPris, historique);
    } catch (const core::EDoublonsNonAutorises&) {
      // A damaged base naming an ident twice: the first mapping stays.
    }
  }
  if (historique) return core::CreerRef<objectdb::TErreurAbandonLectureArticle>();
  // 9. The parts the old row left elsewhere, each only while nothing failed.
  if (!erreur) LireInfosProfesseur(N.IdentInfosProfesseur, X, erreur);
  if (!erreur) {
    X.NumeroAuthentifiantBrisquet =
        this->CreerAuthentifiant(TypeGenreAuthentifiant::GAut_Brisquet,
                                 this->LoginInitial(X.Nom.VersChaine(), X.Prenom.VersChaine(),
                                                    TypeGenreAuthentifiant::GAut_Brisquet),
                                 motDePasse, N.MasquerMDP != 0);
    if (X.NumeroAuthentifiantBrisquet == 0)
      AjouterErreurConversion(u"Créetion de AuthentifiantBrisquet imposssible", erreur);
  }
  if (!erreur) {
    try {
      ms::TypeContraintesProfesseur c;
      auto* contraintes = this->Tables().Contraintes;
      if (contraintes) contraintes->InitialiserArticle(c);
      X.NumeroContraintes = CreerLocalement(contraintes, c);
      if (X.NumeroContraintes == 0) AjouterErreurConversion(u"Erreur de création de la contrainte professeur", erreur);
    } catch (...) {
      AjouterErreurConversion(u"Erreur de création de la contrainte professeur", erreur);
    }
  }
  return erreur;
}

template class TNetProfesseurAncien<TypeNetProfesseurZKTAvant1305>;
template class TNetProfesseurAncien<TypeNetProfesseurZKTAvant1401>;
template class TNetProfesseurAncien<TypeNetProfesseurZKTAvant1500>;
template class TNetProfesseurAncien<TypeNetProfesseurZKTAvant1600>;
template class TNetProfesseurAncien<TypeNetProfesseurVLQAvant12_0_0>;
template class TNetProfesseurAncien<TypeNetProfesseurVLQAvant11_0_0>;
template class TNetProfesseurAncien<TypeNetProfesseurBrisquetVLQAvant11_0_0>;
template class TNetProfesseurZKTAncien<TypeNetProfesseurZKTAvant1305>;
template class TNetProfesseurZKTAncien<TypeNetProfesseurZKTAvant1401>;
template class TNetProfesseurZKTAncien<TypeNetProfesseurZKTAvant1500>;
template class TNetProfesseurZKTAncien<TypeNetProfesseurZKTAvant1600>;
template class TNetProfesseurVLQAncien<TypeNetProfesseurVLQAvant12_0_0>;
template class TNetProfesseurVLQAncien<TypeNetProfesseurVLQAvant11_0_0>;
template class TNetProfesseurVLQAncien<TypeNetProfesseurBrisquetVLQAvant11_0_0>;

// ---- converters ----

TConvertisseurRessourceHistorique* ConvertisseurProfesseurHistorique(objectdb::TNetXi* ANetXi) {
  return ConvertisseurEnregistre<TConvertisseurRessourceHistorique>(ANetXi);
}

void EnregistrerConvertisseursProfesseurAncien(objectdb::TNetXi* ANetXi, TypeProduitQuorvel AProduit,
                                               const core::TypeVersion& AVersion) {
  if (AProduit == P::Tzq_VELMARE && VersionAvant(AVersion, 12, 0, 0))
    AjouterConvertisseur(ANetXi, TConvertisseurRessourceHistorique::kNom, false, +[] {
      return std::unique_ptr<core::TObject, core::TLibereur>(
          core::Creer<TConvertisseurRessourceHistorique>().release());
    });
  // These bases have no establishments table, yet the old teachers name
  // one: without a translator every such teacher would be dropped with its
  // contact, constraints and logins. An empty one translates every ident to
  // 0 and keeps the teacher without establishment.
  if (AProduit == P::Tzq_ZKT && VersionAvantSur(AVersion, 4, 16)) {
    auto* table = dynamic_cast<TNetXiCommunProduits*>(ANetXi);
    core::TDictionnaireConvertisseurs* dictionnaire = table ? table->Convertisseurs() : nullptr;
    if (dictionnaire && !dictionnaire->ContainsKey(kTranslateurEtablissementVSAvantMarvix))
      dictionnaire->AjouterTranslateurCardinal(kTranslateurEtablissementVSAvantMarvix);
  }
}

}  // namespace formats::shared
