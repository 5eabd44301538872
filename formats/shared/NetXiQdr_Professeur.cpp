#include "formats/shared/NetXiQdr_Professeur.h"

#include <cstddef>

#include "core/Encodage.h"
#include "core/InterfacesApplication.h"
#include "formats/shared/NetBaseQdr.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetTableQdr_InspecteurPedagogique.h"
#include "formats/shared/NetTableQdr_Matiere.h"
#include "formats/shared/NetXiQdr_ProfesseurAncien.h"
#include "objectdb/NetBase.h"

namespace formats::shared {

using core::TypeVersion;
using model::shared::ChampDecrit;
using P = TypeProduitQuorvel;

// ---- the current record ----

QUORVEL_TAILLE_BRUTE(TypeNetProfesseur);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, Nom, 4);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, Prenom, 66);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, AbreviationNom, 100);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, Infos, 112);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, NombreDOccurences, 194);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentCivilite, 198);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentDiscipline, 202);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, NumeroIndividu, 206);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, QuotiteAnnuelle, 228);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, QuotiteService, 236);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, QuotiteServiceRendu, 244);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, MaxHeuresServices, 252);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentStatut, 260);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, RemplacantPotentiel, 264);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, NombreHeuresP1, 265);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, DateNaissance, 269);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, LieuNaissance, 277);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, Diplome, 339);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentEtablissementVS, 461);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, Commentaire, 465);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, NumeroInsee, 977);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, DateEntreeEchelon, 1005);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, NoteInspection, 1013);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentInspecteur, 1021);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentMatierePref, 1025);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentAutorisation, 1029);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentContraintes, 1033);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentCoordonnees, 1037);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentAuthentifiant, 1041);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentAuthentifiantENT, 1045);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentAuthentifiantBrisquet, 1049);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentAuthentifiantCAS, 1053);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, NomJeuneFille, 1057);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentGrade, 1119);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, EchelonGrade, 1123);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentModaliteAffectation, 1127);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentModaliteService, 1131);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentFonctionProf, 1135);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentNatureSupport, 1139);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, IdentDisciplineRecrut, 1143);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, Support, 1147);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, DateGrade, 1148);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, DateAffectation, 1156);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, DateInspection, 1164);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, NumeroGeneration, 1172);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, NUMEN, 1176);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, ParametresInternet, 1210);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, ConsultationCDTAutorisee, 1722);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, CodeProfesseur, 1723);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, DateDerniereTentativeAuthentification, 1785);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, TentativeConnexionCompteAvecEchec, 1793);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, DestinataireInfosGenerales, 1815);
QUORVEL_CHAMP_BRUT(TypeNetProfesseur, DestinataireInfosParent, 1816);

const core::TDescriptionType& QuorvelDescriptionDe(TypeNetProfesseur*) {
  using N = TypeNetProfesseur;
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r = core::description::Record("TypeNetProfesseur", sizeof(N));
    r.Champs = {ChampDecrit(u"Ident", &N::Ident),
                ChampDecrit(u"Nom", &N::Nom),
                ChampDecrit(u"Prenom", &N::Prenom),
                ChampDecrit(u"AbreviationNom", &N::AbreviationNom),
                ChampDecrit(u"Infos", &N::Infos),
                ChampDecrit(u"NombreDOccurences", &N::NombreDOccurences),
                ChampDecrit(u"IdentCivilite", &N::IdentCivilite),
                ChampDecrit(u"IdentDiscipline", &N::IdentDiscipline),
                ChampDecrit(u"NumeroIndividu", &N::NumeroIndividu),
                ChampDecrit(u"QuotiteAnnuelle", &N::QuotiteAnnuelle),
                ChampDecrit(u"QuotiteService", &N::QuotiteService),
                ChampDecrit(u"QuotiteServiceRendu", &N::QuotiteServiceRendu),
                ChampDecrit(u"MaxHeuresServices", &N::MaxHeuresServices),
                ChampDecrit(u"IdentStatut", &N::IdentStatut),
                ChampDecrit(u"RemplacantPotentiel", &N::RemplacantPotentiel),
                ChampDecrit(u"NombreHeuresP1", &N::NombreHeuresP1),
                ChampDecrit(u"DateNaissance", &N::DateNaissance),
                ChampDecrit(u"LieuNaissance", &N::LieuNaissance),
                ChampDecrit(u"Diplome", &N::Diplome),
                ChampDecrit(u"IdentEtablissementVS", &N::IdentEtablissementVS),
                ChampDecrit(u"Commentaire", &N::Commentaire),
                ChampDecrit(u"NumeroInsee", &N::NumeroInsee),
                ChampDecrit(u"DateEntreeEchelon", &N::DateEntreeEchelon),
                ChampDecrit(u"NoteInspection", &N::NoteInspection),
                ChampDecrit(u"IdentInspecteur", &N::IdentInspecteur),
                ChampDecrit(u"IdentMatierePref", &N::IdentMatierePref),
                ChampDecrit(u"IdentAutorisation", &N::IdentAutorisation),
                ChampDecrit(u"IdentContraintes", &N::IdentContraintes),
                ChampDecrit(u"IdentCoordonnees", &N::IdentCoordonnees),
                ChampDecrit(u"IdentAuthentifiant", &N::IdentAuthentifiant),
                ChampDecrit(u"IdentAuthentifiantENT", &N::IdentAuthentifiantENT),
                ChampDecrit(u"IdentAuthentifiantBrisquet", &N::IdentAuthentifiantBrisquet),
                ChampDecrit(u"IdentAuthentifiantCAS", &N::IdentAuthentifiantCAS),
                ChampDecrit(u"NomJeuneFille", &N::NomJeuneFille),
                ChampDecrit(u"IdentGrade", &N::IdentGrade),
                ChampDecrit(u"EchelonGrade", &N::EchelonGrade),
                ChampDecrit(u"IdentModaliteAffectation", &N::IdentModaliteAffectation),
                ChampDecrit(u"IdentModaliteService", &N::IdentModaliteService),
                ChampDecrit(u"IdentFonctionProf", &N::IdentFonctionProf),
                ChampDecrit(u"IdentNatureSupport", &N::IdentNatureSupport),
                ChampDecrit(u"IdentDisciplineRecrut", &N::IdentDisciplineRecrut),
                ChampDecrit(u"Support", &N::Support),
                ChampDecrit(u"DateGrade", &N::DateGrade),
                ChampDecrit(u"DateAffectation", &N::DateAffectation),
                ChampDecrit(u"DateInspection", &N::DateInspection),
                ChampDecrit(u"NumeroGeneration", &N::NumeroGeneration),
                ChampDecrit(u"NUMEN", &N::NUMEN),
                ChampDecrit(u"ParametresInternet", &N::ParametresInternet),
                ChampDecrit(u"ConsultationCDTAutorisee", &N::ConsultationCDTAutorisee),
                ChampDecrit(u"CodeProfesseur", &N::CodeProfesseur),
                ChampDecrit(u"DateDerniereTentativeAuthentification", &N::DateDerniereTentativeAuthentification),
                ChampDecrit(u"TentativeConnexionCompteAvecEchec", &N::TentativeConnexionCompteAvecEchec),
                ChampDecrit(u"DestinataireInfosGenerales", &N::DestinataireInfosGenerales),
                ChampDecrit(u"DestinataireInfosParent", &N::DestinataireInfosParent)};
    return r;
  }();
  return d;
}

// ---- the current layout ----

namespace {
using TT = TNetProfesseur::TTable;

// The references of the row: stored ident, article number, the table it
// names and whether 0 is an error. The preferred subject is apart. Named
// fields, not member pointers: the stored record is packed.
#define QUORVEL_REFERENCES_PROFESSEUR_(R)                                        \
  R(IdentCivilite, NumeroCivilite, Civilite, false)                              \
  R(IdentDiscipline, NumeroDiscipline, Discipline, false)                        \
  R(IdentStatut, NumeroStatut, Statut, true)                                     \
  R(IdentEtablissementVS, NumeroEtablissementVS, Etablissement, false)           \
  R(IdentInspecteur, NumeroInspecteur, Inspecteur, false)                        \
  R(IdentAutorisation, NumeroAutorisation, Autorisation, true)                   \
  R(IdentContraintes, NumeroContraintes, Contraintes, true)                      \
  R(IdentCoordonnees, NumeroCoordonnees, Coordonnees, false)                     \
  R(IdentAuthentifiant, NumeroAuthentifiant, Authentifiant, true)                \
  R(IdentAuthentifiantENT, NumeroAuthentifiantENT, Authentifiant, true)          \
  R(IdentAuthentifiantBrisquet, NumeroAuthentifiantBrisquet, Authentifiant, true) \
  R(IdentAuthentifiantCAS, NumeroAuthentifiantCAS, Authentifiant, false)         \
  R(IdentGrade, NumeroGrade, Grade, false)                                       \
  R(IdentModaliteAffectation, NumeroModaliteAffectation, ModaliteAffectation, false) \
  R(IdentModaliteService, NumeroModaliteService, ModaliteService, false)         \
  R(IdentFonctionProf, NumeroFonctionProf, FonctionProf, false)                  \
  R(IdentNatureSupport, NumeroNatureSupport, NatureSupport, false)               \
  R(IdentDisciplineRecrut, NumeroDisciplineRecrut, Discipline, false)

// The fields stored as they are, in both directions; a stored flag is read
// as a byte, since a damaged base may hold any value there.
template <class De, class Vers>
void CopierChampsSimples(const De& s, Vers& d) {
  d.Ident = s.Ident;
  d.Nom = s.Nom;
  d.Prenom = s.Prenom;
  d.AbreviationNom = s.AbreviationNom;
  d.Infos = s.Infos;
  d.NumeroIndividu = s.NumeroIndividu;
  d.QuotiteAnnuelle = s.QuotiteAnnuelle;
  d.QuotiteService = s.QuotiteService;
  d.QuotiteServiceRendu = s.QuotiteServiceRendu;
  d.MaxHeuresServices = s.MaxHeuresServices;
  d.RemplacantPotentiel = BooleenStocke(s.RemplacantPotentiel);
  d.NombreHeuresP1 = s.NombreHeuresP1;
  d.DateNaissance = s.DateNaissance;
  d.LieuNaissance = s.LieuNaissance;
  d.Diplome = s.Diplome;
  d.Commentaire = s.Commentaire;
  d.NumeroInsee = s.NumeroInsee;
  d.DateEntreeEchelon = s.DateEntreeEchelon;
  d.NoteInspection = s.NoteInspection;
  d.NomJeuneFille = s.NomJeuneFille;
  d.EchelonGrade = s.EchelonGrade;
  d.Support = s.Support;
  d.DateGrade = s.DateGrade;
  d.DateAffectation = s.DateAffectation;
  d.DateInspection = s.DateInspection;
  d.NumeroGeneration = s.NumeroGeneration;
  d.NUMEN = s.NUMEN;
  d.ParametresInternet = s.ParametresInternet;
  d.ConsultationCDTAutorisee = BooleenStocke(s.ConsultationCDTAutorisee);
  d.CodeProfesseur = s.CodeProfesseur;
  d.DateDerniereTentativeAuthentification = s.DateDerniereTentativeAuthentification;
  d.TentativeConnexionCompteAvecEchec = s.TentativeConnexionCompteAvecEchec;
  d.DestinataireInfosGenerales = BooleenStocke(s.DestinataireInfosGenerales);
  d.DestinataireInfosParent = BooleenStocke(s.DestinataireInfosParent);
}
}  // namespace

TXiClientServeur_* TNetProfesseur::Table(TTable ATable) {
  if (!FTablesTrouvees && FBaseXi) {
    const auto ranger = [&](TTable t, TXiClientServeur_* x) { FTables[static_cast<size_t>(t)] = x; };
    ranger(TT::Civilite, FBaseXi->GetTable<model::shared::TXiCivilite>());
    ranger(TT::Discipline, FBaseXi->GetTable<model::shared::TXiDiscipline>());
    ranger(TT::Statut, FBaseXi->GetTable<model::shared::TXiStatut>());
    ranger(TT::Etablissement, FBaseXi->GetTable<model::shared::TXiEtablissement>());
    ranger(TT::Inspecteur, FBaseXi->GetTable<model::shared::TXiInspecteurPedagogique>());
    ranger(TT::Matiere, FBaseXi->GetTable<model::shared::TXiMatiere>());
    ranger(TT::Autorisation, FBaseXi->GetTable<model::shared::TXiAutorisationProfesseur>());
    ranger(TT::Contraintes, FBaseXi->GetTable<model::shared::TXiContraintesProfesseur>());
    ranger(TT::Coordonnees, FBaseXi->GetTable<model::shared::TXiCoordonnees>());
    ranger(TT::Authentifiant, FBaseXi->GetTable<model::shared::TXiAuthentifiant>());
    ranger(TT::Grade, FBaseXi->GetTable<model::shared::TXiGrade>());
    ranger(TT::ModaliteAffectation, FBaseXi->GetTable<model::shared::TXiModaliteAffectation>());
    ranger(TT::ModaliteService, FBaseXi->GetTable<model::shared::TXiModaliteService>());
    ranger(TT::FonctionProf, FBaseXi->GetTable<model::shared::TXiFonctionProf>());
    ranger(TT::NatureSupport, FBaseXi->GetTable<model::shared::TXiNatureSupport>());
    FTablesTrouvees = true;
  }
  return FTables[static_cast<size_t>(ATable)];
}

TRef<core::IErreur> TNetProfesseur::DeserialiserArticle(const TypeNetProfesseur& N, TypeProfesseur& X,
                                                        TypeNetCommande) {
  TRef<core::IErreur> erreur;
  CopierChampsSimples(N, X);
  X.NombreDoccurences = N.NombreDOccurences;
#define QUORVEL_LIRE_(I, Nu, T, Requise) X.Nu = IdentEnNumeroDeserialisation(Table(TT::T), N.I, Requise, FXi, erreur);
  QUORVEL_REFERENCES_PROFESSEUR_(QUORVEL_LIRE_)
#undef QUORVEL_LIRE_
  // No preferred subject, or a lost one: the subjects' empty row, silently.
  auto* matieres = static_cast<model::shared::TXiMatiere*>(Table(TT::Matiere));
  const Cardinal vide = matieres ? matieres->NumeroArticleVide() : 0;
  X.NumeroMatierePref = IdentEnNumeroDeserialisation(matieres, N.IdentMatierePref, true, FXi, erreur, true, vide);
  return erreur;
}

TRef<core::IErreur> TNetProfesseur::SerialiserArticle(const TypeProfesseur& X, TypeNetProfesseur& N, TypeNetCommande,
                                                      Cardinal) {
  TRef<core::IErreur> erreur;
  CopierChampsSimples(X, N);
  N.NombreDOccurences = X.NombreDoccurences;
#define QUORVEL_ECRIRE_(I, Nu, T, Requise) N.I = NumeroEnIdentSerialisation(Table(TT::T), X.Nu, Requise, FXi, erreur);
  QUORVEL_REFERENCES_PROFESSEUR_(QUORVEL_ECRIRE_)
#undef QUORVEL_ECRIRE_
  N.IdentMatierePref = NumeroEnIdentSerialisation(Table(TT::Matiere), X.NumeroMatierePref, true, FXi, erreur);
  return erreur;
}

// ---- the layout of a base ----

TypeClasseNetXi ClasseNetProfesseur(TypeProduitQuorvel AProduit, const TypeVersion& v, bool ABrisquet) {
  if (AProduit == P::Tzq_ZKT) {
    if (VersionAvant(v, 13, 0, 5)) return ClasseNetXi<TNetProfesseurZKTAvant1305>();
    if (VersionAvantSur(v, 1, 14)) return ClasseNetXi<TNetProfesseurZKTAvant1401>();
    if (VersionAvantSur(v, 4, 14, 0, 99, 0)) return ClasseNetXi<TNetProfesseurZKTAvant1500>();
    if (VersionAvantSur(v, 4, 15, 0, 99, 0)) return ClasseNetXi<TNetProfesseurZKTAvant1600>();
  }
  if (AProduit == P::Tzq_VELMARE) {
    if (VersionAvant(v, 11, 0, 0))
      return ABrisquet ? ClasseNetXi<TNetProfesseurBrisquetVLQAvant11_0_0>() : ClasseNetXi<TNetProfesseurVLQAvant11_0_0>();
    if (VersionAvant(v, 12, 0, 0)) return ClasseNetXi<TNetProfesseurVLQAvant12_0_0>();
  }
  return ClasseNetXi<TNetProfesseur>();
}

// ---- the empty teacher ----

namespace {
TSourceMotDePasseSuperviseur& SourceMotDePasseSuperviseur() {
  static TSourceMotDePasseSuperviseur source;
  return source;
}

// The password drawn to keep the teacher edition closed: as long as an
// enciphered password holds.
constexpr core::Integer kLongueurMotDePasseFerme = 12;
}  // namespace

String MotDePasseBrisquetDuProfesseurVide() {
  std::optional<core::TypeMotDePasseCrypte> mdp;
  if (const auto& source = SourceMotDePasseSuperviseur()) mdp = source();
  // An empty super-user password would open the teacher edition to anyone.
  if (mdp && core::MotDePasseCrypteVersChaine(*mdp).empty()) mdp.reset();
  if (!mdp)
    mdp = core::ChaineVersMotDePasseCrypte(
        core::TCustomCodage::GetRandomString(kLongueurMotDePasseFerme, false, true, true));
  return core::MotDePasseCrypteVersHexa(*mdp);
}

void SetSourceMotDePasseSuperviseur(TSourceMotDePasseSuperviseur ASource) {
  SourceMotDePasseSuperviseur() = std::move(ASource);
}
void ReinitialiserSourceMotDePasseSuperviseur() { SourceMotDePasseSuperviseur() = nullptr; }

void TGestionnaireArticlesInitiauxProfesseur::GererArticleVide(bool AChercherSeulement) {
  auto* table = FBaseXi ? FBaseXi->GetTable<TXiProfesseur>() : nullptr;
  if (!table) return;
  Cardinal numero = table->NumeroArticleDeNomEtPrenom({}, {});
  if (numero == 0 && !AChercherSeulement) numero = CreerProfesseurVide(*table);
  table->SetNumeroArticleVide(numero);
}

Cardinal TGestionnaireArticlesInitiauxProfesseur::CreerProfesseurVide(TXiProfesseur& ATable) {
  auto service = ServiceRecense<model::contracts::IServiceProfesseur>(FBaseXi);
  if (!service) return 0;
  TypeProfesseur p;
  ATable.InitialiserArticle(p);
  p.Nom = {};
  p.Prenom = {};
  p.NombreDoccurences = 1;
  Cardinal numero = 0;
  // The service's failures leave whatever number was obtained; the
  // password is in no journalled title.
  try {
    service->CreerAvecInfosCompletAvecAuthEtContraintesDef(
        p.Nom, p.Prenom, p.AbreviationNom, p.Infos, p.NombreDoccurences, p.NumeroCivilite, p.NumeroDiscipline,
        p.NumeroIndividu, p.NumeroStatut, p.QuotiteAnnuelle, p.QuotiteService, p.QuotiteServiceRendu,
        p.MaxHeuresServices, p.OccupationPonderee, p.AHE, p.Decharge, p.DureeRestante, p.EstExtrait,
        p.RemplacantPotentiel, p.NombreHeuresP1, p.DemiJourneesAbsence, p.DateNaissance, p.LieuNaissance, p.Diplome,
        p.NumeroEtablissementVS, p.Commentaire, p.NumeroInsee, p.DateEntreeEchelon, p.NoteInspection,
        p.NumeroInspecteur, p.NumeroMatierePref, p.NumeroAutorisation, p.NumeroCoordonnees, p.NomJeuneFille,
        p.NumeroGrade, p.EchelonGrade, p.NumeroModaliteAffectation, p.NumeroModaliteService, p.NumeroFonctionProf,
        p.NumeroNatureSupport, p.NumeroDisciplineRecrut, static_cast<model::contracts::TypeSupport>(p.Support), p.DateGrade, p.DateAffectation, p.DateInspection,
        p.NumeroGeneration, p.NUMEN, p.ParametresInternet, p.ConsultationCDTAutorisee, p.CodeProfesseur,
        p.DateDerniereTentativeAuthentification, p.TentativeConnexionCompteAvecEchec, p.DestinataireInfosGenerales,
        p.DestinataireInfosParent, numero);
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"Base", u"PROFESSEUR : professeur vide non créé");
  }
  if (numero == 0) return 0;
  try {
    service->ModifierMotDePasseBrisquet(numero, MotDePasseBrisquetDuProfesseurVide(), false);
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"Base", u"PROFESSEUR : mot de passe du professeur vide non modifié");
  }
  return numero;
}

// ---- registration ----

objectdb::TNetXi* TInstanciateurProfesseur::Instancier(TNetBaseQdr& ANetBase) {
  const bool brisquet =
      core::Interroger<INetBaseBrisquet>(static_cast<objectdb::INetBaseDonnees*>(&ANetBase)).Get() != nullptr;
  const TypeClasseNetXi classe = ClasseNetProfesseur(ANetBase.GetProduitLu(), ANetBase.GetVersion(), brisquet);
  objectdb::TNetXi* netXi = ANetBase.AjouterNetXi(classe, typeid(TXiProfesseur), u"PROFESSEUR", u".PRO", TypeVersion());
  if (netXi)
    netXi->FGestionnaireArticlesInitiaux = core::CreerRef<TGestionnaireArticlesInitiauxProfesseur>(netXi->BaseXi());
  // The old timetabling teacher readers name their inspector as text.
  EnregistrerConvertisseurInspecteurPedagogique(netXi);
  // This product's teachers before 12.0.0 may name subjects not read yet.
  EnregistrerConvertisseurMatierePasEncoreLue(netXi, brisquet);
  // The past-year split of this product's, the establishments of the
  // timetabling product's old teachers.
  EnregistrerConvertisseursProfesseurAncien(netXi, ANetBase.GetProduitLu(), ANetBase.GetVersion());
  return netXi;
}

}  // namespace formats::shared
