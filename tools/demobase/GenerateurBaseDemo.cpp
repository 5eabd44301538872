#include "tools/demobase/GenerateurBaseDemo.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <unistd.h>

#include "basefiles/NetControleBaseVlq.h"
#include "basefiles/VlqNetBaseServeurHttp.h"
#include "business/assessment/Type_Note.h"
#include "business/people/VlqEleve.h"
#include "core/Encodage.h"
#include "core/SourcePrefixesCodage.h"
#include "core/Traduction.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "formats/product/GestionnaireArticlesInitiauxPublication.h"
#include "formats/product/GestionnairesArticlesInitiauxVlq.h"
#include "formats/shared/ImportCompetences.h"
#include "formats/shared/NetTableQdr_AutorisationPersonnel.h"
#include "formats/shared/NetTableQdr_AutorisationProfesseur.h"
#include "formats/shared/NetTableQdr_Statut.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "model/shared/TableQdr_InternetAliment.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "core/CryptageInternet.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_SMSEnvoye.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/schoollife/Type_EtatPunition.h"
#include "model/schoollife/Type_GenreDureeSanction.h"
#include "model/schoollife/Type_GenreElementDossier.h"
#include "model/schoollife/Type_GenrePunition.h"
#include "model/schoollife/Type_GenreSuivi.h"
#include "model/schoollife/Type_IssueInterventionInfirmerie.h"
#include "model/schoollife/Type_TypeInterventionInfirmerie.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/Type_OrigineCreationInfoMedicale.h"
#include "model/shared/Type_OrigineCreationLieuDossier.h"
#include "model/shared/Type_OrigineCreationObjetDossier.h"
#include "objectdb/NetDatabaseFormatter.h"
#include "objectdb/References.h"
#include "platform/Aleatoire.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "services/product/RegistresServicesVlq.h"
#include "tools/demobase/AleaDemo.h"
#include "tools/demobase/NomsDemo.h"

namespace demobase {

namespace as = model::assessment;
namespace ms = model::shared;
namespace sl = model::schoollife;
namespace ba = business::assessment;
using core::Integer;

// ---- options ----

std::string Usage() {
  return "usage: GenerateurBaseDemo --date AAAA-MM-JJ --sortie FICHIER.vlq [--graine N]\n"
         "       [--taille petite|moyenne|grande|60..1500] [--secrets-de-test] [--couverture]\n";
}

Cardinal TailleDepuisTexte(const std::string& ATexte) {
  if (ATexte == "petite") return 120;
  if (ATexte == "moyenne") return 600;
  if (ATexte == "grande") return 1500;
  if (ATexte.empty() || ATexte.size() > 4 || !std::all_of(ATexte.begin(), ATexte.end(), ::isdigit)) return 0;
  const Cardinal n = static_cast<Cardinal>(std::stoul(ATexte));
  return n >= 60 && n <= 1500 ? n : 0;
}

TDateTime DateDepuisTexte(const std::string& ATexte) {
  if (ATexte.size() != 10 || ATexte[4] != '-' || ATexte[7] != '-') return 0;
  for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
    if (!::isdigit(static_cast<unsigned char>(ATexte[i]))) return 0;
  const int a = std::stoi(ATexte.substr(0, 4)), m = std::stoi(ATexte.substr(5, 2)), j = std::stoi(ATexte.substr(8, 2));
  if (a < 1990 || a > 2200 || m < 1 || m > 12 || j < 1) return 0;
  const TDateTime d = platform::EncoderDate(a, m, j);
  int a2, m2, j2;
  platform::DecoderDate(d, a2, m2, j2);
  return a2 == a && m2 == m && j2 == j ? d : 0;
}

std::optional<TOptionsDemo> LireOptions(const std::vector<std::string>& AArguments, std::string& AErreur) {
  TOptionsDemo o;
  for (size_t i = 0; i < AArguments.size(); ++i) {
    const std::string& a = AArguments[i];
    if (a == "--secrets-de-test") {
      o.SecretsDeTest = true;
      continue;
    }
    if (a == "--couverture") {
      o.Couverture = true;
      continue;
    }
    if (a != "--graine" && a != "--taille" && a != "--date" && a != "--sortie") {
      AErreur = "option inconnue : " + a;
      return std::nullopt;
    }
    if (i + 1 >= AArguments.size()) {
      AErreur = "valeur manquante après " + a;
      return std::nullopt;
    }
    const std::string& v = AArguments[++i];
    if (a == "--graine") {
      if (v.empty() || v.size() > 20 || !std::all_of(v.begin(), v.end(), ::isdigit)) {
        AErreur = "graine invalide : " + v;
        return std::nullopt;
      }
      try {
        o.Graine = std::stoull(v);
      } catch (const std::exception&) {
        AErreur = "graine invalide : " + v;
        return std::nullopt;
      }
    } else if (a == "--taille") {
      o.NombreEleves = TailleDepuisTexte(v);
      if (o.NombreEleves == 0) {
        AErreur = "taille invalide (petite, moyenne, grande ou 60 à 1500) : " + v;
        return std::nullopt;
      }
    } else if (a == "--date") {
      o.Date = DateDepuisTexte(v);
      if (o.Date == 0) {
        AErreur = "date invalide (AAAA-MM-JJ) : " + v;
        return std::nullopt;
      }
    } else {
      o.Sortie = v;
    }
  }
  if (o.Date == 0 || o.Sortie.empty()) {
    AErreur = "--date et --sortie sont requises";
    return std::nullopt;
  }
  return o;
}

std::string CheminIdentifiants(const std::string& ASortie) {
  std::filesystem::path p(ASortie);
  p.replace_extension(".identifiants");
  return p.string();
}

// ---- the base objects ----

namespace {

// The product's stored base as the web server holds it, over an in-memory
// product base: what the server will load is what the generator saves.
std::unique_ptr<basefiles::TVlqNetBaseServeurHttp, core::TLibereur> NouvelleBaseStockee(
    model::queries::TBaseXiVlq& AXi) {
  return core::Creer<basefiles::TVlqNetBaseServeurHttp>(AXi.RangBase(), &basefiles::CreerControleBaseAvecParametresVlq,
                                                        basefiles::ListeNetFormatterClassVlq(), nullptr, nullptr,
                                                        &AXi);
}

}  // namespace

TBaseDemo::TBaseDemo() : FXi(model::queries::TBaseXiVlq::Creer(0)), FNet(NouvelleBaseStockee(*FXi)) {}

formats::product::TNetBaseVlq& TBaseDemo::Net() const { return *FNet; }

TBaseDemo::~TBaseDemo() {
  if (FNet) FNet->SetBaseXi(nullptr);
}

std::vector<std::pair<String, Cardinal>> TBaseDemo::NombresDeLignes() const {
  std::vector<std::pair<String, Cardinal>> r;
  for (objectdb::TCustomNetTable* t : FNet->NetTables()) {
    auto* xi = dynamic_cast<objectdb::TNetXi*>(t);
    if (xi && xi->Xi()) r.emplace_back(t->NomDonnee(), xi->Xi()->NombreArticles());
  }
  return r;
}

// ---- the generation ----

namespace {

// The process-wide sources a generation fixes, restored when it ends.
class TSourceSeedee final : public platform::SourceAleatoire {
 public:
  explicit TSourceSeedee(TAleaDemo AAlea) : FAlea(AAlea) {}
  uint32_t Suivant(uint32_t ABorne) override { return static_cast<uint32_t>(FAlea.Entier(ABorne)); }

 private:
  TAleaDemo FAlea;
};

class TEnvironnementFixe {
 public:
  TEnvironnementFixe(TDateTime ADate, TAleaDemo& AAlea) : FPrefixes(AAlea.Derive(91)) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(ADate + 0.5));
    platform::InstallerSourceAleatoire(std::make_unique<TSourceSeedee>(AAlea.Derive(92)));
    InstallerPrefixes();
  }
  ~TEnvironnementFixe() {
    core::InstallerSourcePrefixesCodage({});
    platform::InstallerSourceAleatoire(nullptr);
    platform::InstallerHorloge(nullptr);
  }
  void InstallerPrefixes() {
    core::InstallerSourcePrefixesCodage([this] { return static_cast<Cardinal>(FPrefixes.Suivant()); });
  }

 private:
  TAleaDemo FPrefixes;
};

template <class Xi>
auto Nouveau(Xi* ATable) {
  std::remove_cvref_t<decltype(*ATable->Lire(1))> a;
  ATable->InitialiserArticle(a);
  return a;
}

// The references a table requires and the generator does not set (a
// teacher's rights and constraints rows, his other accounts...) get a row of
// their own, as the database server makes them with the row: initialised by
// the referenced table, accounts under the row's main login and the genre
// the field names.
Cardinal CreerLigneRequise(objectdb::TXiClientServeur_& ACible, const String& AChamp,
                           const objectdb::TXiClientServeur_& ASource) {
  void* b = ACible.AllouerBufferTemporaire();
  ACible.InitialiserArticle_(b);
  if (dynamic_cast<ms::TXiAuthentifiant*>(&ACible)) {
    auto& r = *static_cast<ms::TypeAuthentifiant*>(b);
    using G = ms::TypeGenreAuthentifiant;
    r.GenreAuthentifiant = AChamp.ends_with(u"ENT") ? G::GAut_ENT : AChamp.ends_with(u"CAS") ? G::GAut_CAS
                                                                                            : G::GAut_Brisquet;
    // The row's own login under another genre stays unique; a login of the
    // ident keeps rows without one apart.
    r.Login = core::ChaineVersLoginCrypte(ASource.ClassName().substr(3) + u"-" +
                                          platform::U16(std::to_string(ASource.CompteurIdent())));
  }
  ACible.SetIdent_(b, ACible.CompteurIdent() + 1);
  ACible.SetCompteurIdent(ACible.CompteurIdent() + 1);
  const Cardinal n = ACible.CreerCS_(b);
  ACible.LibererBufferTemporaire(b);
  return n;
}

// A row made as a client makes it: the next ident, then the table's checks.
template <class Xi, class T>
Cardinal Creer(Xi* ATable, T& AArticle) {
  AArticle.Ident = ATable->CompteurIdent() + 1;
  ATable->SetCompteurIdent(AArticle.Ident);
  for (objectdb::TReferencement* r : ATable->ListeReferencesInvalides(AArticle)) {
    objectdb::TXiClientServeur_* cible = r->TableReferencee(&AArticle);
    if (!cible || r->Valeur(&AArticle) != 0) continue;
    const Cardinal l = CreerLigneRequise(*cible, r->FChamp->FNomChamp, *ATable);
    r->SetValeur(&AArticle, r->FParIdent ? cible->NumeroEnIdent(l) : l);
  }
  Cardinal n = 0;
  try {
    n = ATable->CreerCS(AArticle);
  } catch (const std::exception& e) {
    throw std::runtime_error("demo base: " + platform::U8(ATable->ClassName()) + ": " + e.what());
  }
  if (n == 0) throw std::runtime_error("demo base: a row was refused by " + platform::U8(ATable->ClassName()));
  return n;
}

// The kinds of external file of a news category's picture and of a school document.
constexpr Cardinal kGenreInternetCategorie = 6, kGenreDocJointEtablissement = 7;
// The external files of the sent letters.
constexpr Cardinal kGenreFichierLettreEnvoyee = 3;
// A one-pixel picture (PNG).
std::string ImageDemo() {
  static const unsigned char kOctets[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
      0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00,
      0x0C, 0x49, 0x44, 0x41, 0x54, 0x08, 0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18,
      0xDD, 0x8D, 0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  return std::string(reinterpret_cast<const char*>(kOctets), sizeof(kOctets));
}

struct TMatiereDemo {
  const char16_t* Code;
  const char16_t* Libelle;
  Cardinal Heures;          // weekly, per class
  Cardinal NiveauMin = 0;   // index of the first level that has it
  bool Langue2 = false;     // taught to groups across two classes
};
const TMatiereDemo kMatieres[] = {
    {u"FRANC", u"FRANCAIS", 4},
    {u"MATHS", u"MATHEMATIQUES", 4},
    {u"HIGEO", u"HISTOIRE-GEOGRAPHIE", 3},
    {u"ANGL1", u"ANGLAIS LV1", 3},
    {u"SVT", u"SCIENCES VIE & TERRE", 2},
    {u"PHCHI", u"PHYSIQUE-CHIMIE", 2, 1},
    {u"TECHN", u"TECHNOLOGIE", 1},
    {u"ARPLA", u"ARTS PLASTIQUES", 1},
    {u"EDMUS", u"EDUCATION MUSICALE", 1},
    {u"EPS", u"ED.PHYSIQUE & SPORT.", 3},
    {u"ESP2", u"ESPAGNOL LV2", 2, 1, true},
    {u"ALL2", u"ALLEMAND LV2", 2, 1, true},
};
const char16_t* const kNiveaux[] = {u"6EME", u"5EME", u"4EME", u"3EME", u"2NDE", u"1ERE", u"TERMINALE"};
// Ages at the start of the year.
const int kAges[] = {11, 12, 13, 14, 15, 16, 17};
const Cardinal kHeuresMaxProfesseur = 14;

struct TClasseDemo {
  Cardinal Numero = 0;
  Integer Niveau = 0;
  std::vector<Cardinal> Eleves;  // at the start of the year
};
struct TServiceDemo {
  Cardinal Numero = 0, Matiere = 0, Professeur = 0, Classe = 0, Groupe = 0;
  std::vector<Integer> Classes;  // indexes of the classes it meets
  Cardinal Heures = 0;
  std::vector<Cardinal> Cours;
};

}  // namespace

class TGenerateur {
 public:
  TGenerateur(const TOptionsDemo& AOptions, TBaseDemo& ABase)
      : FOptions(AOptions), FBase(ABase), X(ABase.Xi()), FAlea(AOptions.Graine ^ 0x5DEECE66Dull) {}

  void Generer() {
    TEnvironnementFixe environnement(FOptions.Date, FAlea);
    FEnvironnement = &environnement;
    FAleaSecrets = std::make_unique<TAleaDemo>(FAlea.Derive(93));
    // A base not created whole is no demonstration base: the generation stops.
    core::LeverSiErreur(FBase.Net().CreerBaseMemoire(false));
    Annee();
    ArticlesPreExistants();
    Referentiels();
    Etablissement();
    Professeurs();
    Personnels();
    Classes();
    Eleves();
    DossiersMedicaux();
    Responsables();
    Services();
    ProfesseurPrincipalDemo();
    EmploiDuTemps();
    JoursFeries();
    Periodes();
    Devoirs();
    CahierDeTextes();
    VieScolaire();
    Regimes();
    AbsencesRepas();
    SuivisAbsencesRetards();
    Communications();
    Discipline();
    CourriersEtSMS();
    HistoriqueAnneePrecedente();
    Competences();
    BulletinsPremierTrimestre();
    TravauxEtDocuments();
    Orientations();
    Inspection();
    Actualites();
    Stages();
    Brevet();
    Menus();
    Agenda();
    NumerosNationaux();
    if (FOptions.Couverture) Couverture();
    // As a file load would: the managers find what was made above.
    FBase.Net().GererArticlesInitiaux(false);
    ArbrePublication();
    FBase.FEtapesOmises = {};
    FEnvironnement = nullptr;
  }

 private:
  // The publication tree is declared through the publication service, as
  // on a base the server made: the generator's base has none of its own.
  void ArbrePublication() {
    services::product::TProxiesServicesLocauxVlq services(&FBase.Xi(), &FBase.Net());
    auto* avant = FBase.Xi().ListeProxies();
    FBase.Xi().SetListeProxies(&services);
    formats::product::GererArbrePublication(FBase.Net());
    PublierOngletsDesFamilles(services);
    FBase.Xi().SetListeProxies(avant);
  }

  // What a school opens to its families, each tab with its heading, as an
  // administrator's choice that a later load keeps: for parents the
  // results, school life, guidance and their own data; for students the
  // results, school life, menus and holidays and their account. The
  // teaching team and the internships stay with the school.
  void PublierOngletsDesFamilles(const services::product::TProxiesServicesLocauxVlq& AServices) {
    using E = model::schoollife::TypeGenreEspace;
    const std::pair<E, std::vector<Cardinal>> ouverts[] = {
        {E::Espace_Parent, {39, 12, 13, 45, 34, 38, 41, 44, 5, 16, 17, 19, 20, 40, 14, 15, 6, 21, 49}},
        {E::Espace_Eleve, {2, 10, 11, 39, 12, 13, 45, 38, 34, 41, 5, 16, 17, 19, 6, 21}},
    };
    const auto service = model::contracts::Acceder<model::contracts::IServicePublicationSurInternet>(AServices);
    if (!service) throw std::runtime_error("demo base: no publication service");
    auto* table = X.XiPublicationSurInternet();
    for (const auto& [espace, onglets] : ouverts)
      for (const Cardinal o : onglets) {
        const Cardinal numero =
            table->IdentEnNumero(table->GetOnglet(espace, static_cast<ms::TypeGenreOngletInternet>(o)));
        if (numero == 0) throw std::runtime_error("demo base: the publication tree lacks a families' tab");
        core::LeverSiErreur(service->ModifierPublie(numero, true, true));
      }
  }

  // ---- the previous school year's history ----
  // Every student above the first level was, the year before, in the class
  // of the level below of the same rank (or that level's last), with the
  // subjects he has this year and the teacher he has now; the first level's
  // came from primary schools, of which the base keeps nothing. As the year's
  // archive writes them: the base's own students, teachers and classes, a
  // father row per student and meta-subject holding the year's averages,
  // and under it a son naming the teacher.
  void HistoriqueAnneePrecedente() {
    TAleaDemo a = Etape(60);
    int an, mo, jo;
    platform::DecoderDate(FDebutAnnee, an, mo, jo);
    const auto annee = static_cast<Cardinal>(an - 1);
    std::map<Cardinal, size_t> passee;  // class of the year -> index of the year before's
    for (size_t i = 0; i < FClasses.size(); ++i) {
      const Integer n = FClasses[i].Niveau;
      if (n == 0) continue;
      const size_t rang = i - IndicePremiereDuNiveau(i);
      size_t j = 0;
      for (size_t k = 0; k < FClasses.size(); ++k)
        if (FClasses[k].Niveau == n - 1 && k - IndicePremiereDuNiveau(k) <= rang) j = k;
      passee[FClasses[i].Numero] = j;
    }
    // The averages, in hundredths: a level per student, spread per subject.
    struct TLigne {
      Cardinal Eleve;
      size_t Classe;
      Cardinal Matiere, Professeur;
      Integer Moyenne;
    };
    std::vector<TLigne> lignes;
    std::map<Cardinal, Integer> niveauEleve;
    for (const Cardinal e : FEleves) niveauEleve[e] = a.Entre(800, 1600);
    std::map<std::pair<size_t, Cardinal>, std::pair<Integer, Integer>> sommes;  // (class, subject) -> sum, count
    std::set<std::pair<Cardinal, Cardinal>> vus;  // one row per subject for a student who changed class
    for (const TServiceDemo& s : FServices)
      for (const Cardinal e : Suiveurs(s)) {
        const auto c = passee.find(FParcours.at(e).front().Classe);
        if (c == passee.end() || !vus.insert({e, s.Matiere}).second) continue;
        const Integer m = std::clamp<Integer>(niveauEleve[e] + a.Entre(-350, 350), 0, 2000);
        lignes.push_back({e, c->second, s.Matiere, s.Professeur, m});
        auto& somme = sommes[{c->second, s.Matiere}];
        somme.first += m;
        ++somme.second;
      }
    const auto note = [](Integer ACentiemes) {
      return business::assessment::ConstruireNote(static_cast<Cardinal>(ACentiemes / 100),
                                                  static_cast<Cardinal>(ACentiemes % 100));
    };
    auto* t = X.XiHistorique();
    for (const TLigne& l : lignes) {
      const auto& somme = sommes.at({l.Classe, l.Matiere});
      auto h = Nouveau(t);
      h.EstPere = true;
      h.Annee = annee;
      h.GenreEleveHistorique = as::TypeGenreEleveHistorique::EH_Eleve;
      h.NumeroEleve = l.Eleve;
      h.NumeroMatiere = FMatieres[l.Matiere];
      h.NumeroMetaMatiere = X.XiMatiere()->Lire(FMatieres[l.Matiere])->NumeroMetaMatiere;
      h.NumeroEtablissement = FEtablissement;
      h.GenreClasseHistorique = as::TypeGenreClasseHistorique::CH_Classe;
      h.NumeroClasse = FClasses[l.Classe].Numero;
      h.NumeroNiveau = FNiveaux[FClasses[l.Classe].Niveau];
      h.Occurrence = 1;
      h.MoyenneEleve = note(l.Moyenne);
      h.MoyenneClasse = note(somme.first / somme.second);
      const Cardinal pere = Creer(t, h);
      h.IdentHistoriquePere = h.Ident;
      t->ModifierCS(pere, h);
      auto fils = h;
      fils.EstPere = false;
      fils.GenreProfesseurHistorique = as::TypeGenreProfesseurHistorique::PH_Professeur;
      fils.NumeroProfesseur = l.Professeur;
      Creer(t, fils);
    }
  }

  // ---- the competence framework ----
  // The invented framework file of the source tree (no national data), or
  // the one of the folder a caller gave the importer's context, imported
  // down to its sub-items through the framework's own services as the
  // database server imports the national file. Every third-year class
  // follows each pillar the file gives at the college stage ("P3"). About
  // two students in three of those classes are assessed on each: a result
  // for each of its competences and a pillar row, validated on a later day
  // when every result is acquired and a draw says so.
  void Competences() {
    TAleaDemo a = Etape(70);
    namespace fsh = formats::shared;
    {
      fsh::TContexteImportCompetences& contexte = fsh::TContexteImportCompetences::Courant();
      const std::filesystem::path avant = contexte.Repertoire;
      if (contexte.Repertoire.empty()) contexte.Repertoire = QUORVEL_REFERENTIEL_DEMO;
      services::product::TProxiesServicesLocauxVlq services(&FBase.Xi(), &FBase.Net());
      auto* proxies = FBase.Xi().ListeProxies();
      FBase.Xi().SetListeProxies(&services);
      struct TRestaurer {
        fsh::TContexteImportCompetences& Contexte;
        std::filesystem::path Repertoire;
        model::queries::TBaseXiVlq& Xi;
        decltype(proxies) Proxies;
        ~TRestaurer() {
          // The importer holds this base's numbers: it goes with the stage.
          Contexte.SetImportateur(nullptr);
          Contexte.Repertoire = Repertoire;
          Xi.SetListeProxies(Proxies);
        }
      } restaurer{contexte, avant, FBase.Xi(), proxies};
      try {
        fsh::GetImportateurCompetence(&FBase.Xi(), false).ImportSocleComm(fsh::TNiveauImport::niSousItem, false);
      } catch (const std::exception& e) {
        throw std::runtime_error("demo base: the invented competence framework: " + std::string(e.what()));
      }
    }
    const Cardinal palier = X.XiPalier()->GetNumeroPalierCollege();
    if (palier == 0) throw std::runtime_error("demo base: the invented competence framework has no college stage");
    const auto piliers = X.XiRelationPalierPilierDeCompetence()->NumerosPiliersDeCompetenceDePalierNumero(palier);
    auto* classes = X.XiRelationClassePilierDeCompetence();
    auto* validations = X.XiRelationElevePilierDeCompetence();
    auto* resultats = X.XiRelationEleveCompetence();
    const TDateTime fin = std::max(FDebutAnnee, std::floor(FOptions.Date) - 1);
    using TEC = ms::TypeEvaluationCompetence;
    const TEC kResultats[] = {TEC::TEC_Acquis, TEC::TEC_Acquis, TEC::TEC_Acquis, TEC::TEC_EnCoursAcquisition,
                              TEC::TEC_DebutAcquisition, TEC::TEC_NonAcquis};
    for (const TClasseDemo& c : FClasses) {
      if (String(kNiveaux[c.Niveau]) != u"3EME") continue;
      for (const Cardinal p : piliers) {
        auto l = Nouveau(classes);
        l.NumeroClasse = c.Numero;
        l.NumeroPilierDeCompetence = p;
        l.NumeroPalier = palier;
        Creer(classes, l);
      }
      for (const auto& [e, parcours] : FParcours) {
        if (parcours.back().Classe != c.Numero || !a.Chance(2, 3)) continue;
        for (const Cardinal p : piliers) {
          auto v = Nouveau(validations);
          v.NumeroEleve = e;
          v.NumeroPilierDeCompetence = p;
          v.NumeroPalier = palier;
          const Cardinal validation = Creer(validations, v);
          bool acquis = true;
          TDateTime derniere = FDebutAnnee;
          for (const Cardinal el :
               X.XiElementPilierDeCompetence()->NumeroArticlesDePilierPalierTriesParOrdre(p, palier))
            for (const Cardinal comp : X.XiCompetence()->NumeroArticlesSelonOrdreDElementPilier(el)) {
              auto r = Nouveau(resultats);
              r.NumeroEleve = e;
              r.NumeroCompetence = comp;
              r.NumeroRelationElevePilier = validation;
              r.Evaluation = a.Choisir(kResultats);
              r.DateEvaluation = JourDeClasseEntre(a, FDebutAnnee, fin);
              Creer(resultats, r);
              acquis = acquis && r.Evaluation == TEC::TEC_Acquis;
              derniere = std::max(derniere, r.DateEvaluation);
            }
          if (!acquis || !a.Chance(3, 4)) continue;
          v = *validations->Lire(validation);
          v.Evaluation = TEC::TEC_Acquis;
          v.Date = JourDeClasseEntre(a, derniere, std::max(derniere, fin));
          validations->ModifierCS(validation, v);
        }
      }
    }
  }

  // The demo teacher is the principal teacher of the first class he
  // teaches, so that the demo shows the principal's tabs.
  void ProfesseurPrincipalDemo() {
    auto* t = X.XiClasse();
    for (const TServiceDemo& s : FServices) {
      if (s.Professeur != FProfesseurs.front() || s.Classe == 0) continue;
      auto c = *t->Lire(s.Classe);
      c.NumeroProfPrincipal = s.Professeur;
      t->ModifierCS(s.Classe, c);
      return;
    }
  }

  // An external file of the school: its row, and its bytes for the save.
  Cardinal Document(Cardinal AGenre, const String& AChemin, std::string AOctets) {
    auto* t = X.XiFichierExterne();
    auto f = Nouveau(t);
    f.Genre = AGenre;
    f.CheminRelatif = AChemin;
    f.Taille = static_cast<core::Int64>(AOctets.size());
    f.Checksum = core::TCryptageInternet::HashageMd5AnsiString(AOctets);
    const Cardinal n = Creer(t, f);
    FBase.FDocuments.push_back({AGenre, AChemin, std::move(AOctets)});
    return n;
  }
  // A school document holding that file.
  Cardinal DocumentEtablissement(const String& ALibelle, const String& AChemin, std::string AOctets) {
    auto* documents = X.XiDocJointEtablissement();
    auto d = Nouveau(documents);
    d.LienExterne.NatureDocument = ms::TypeNatureLienExterne::DJ_Fichier;
    d.LienExterne.LibellePublie = ALibelle;
    d.LienExterne.NumeroFichierExterne = Document(kGenreDocJointEtablissement, AChemin, std::move(AOctets));
    return Creer(documents, d);
  }

  // The rows that address an item (a news item, an event) to publics of one genre.
  template <class Xi, class Champ>
  void Adresser(Xi* ATable, Champ AChamp, Cardinal AItem, ms::TypeGenreInternetPublic AGenre,
                const std::vector<Cardinal>& APublics) {
    for (const Cardinal p : APublics) {
      auto l = Nouveau(ATable);
      l.*AChamp = AItem;
      l.GenrePublic = AGenre;
      l.NumeroPublic = p;
      Creer(ATable, l);
    }
  }

  // ---- the canteen's menus ----
  // A published lunch on every school day of the year, a starter, a main
  // dish with its side, a cheese or a dessert, from a small repertoire.
  void Menus() {
    TAleaDemo a = Etape(82);
    using P = ms::TypeGenrePlat;
    struct TPlatDemo {
      const char16_t* Nom;
      P Plat;
    };
    static const TPlatDemo kPlats[] = {{u"C\u00E9leri r\u00E9moulade", P::Entree},
                                       {u"Salade verte", P::Entree},
                                       {u"Potage de l\u00E9gumes", P::Entree},
                                       {u"R\u00F4ti de porc", P::PlatPrincipal},
                                       {u"Filet de colin", P::PlatPrincipal},
                                       {u"Poulet basquaise", P::PlatPrincipal},
                                       {u"Omelette", P::PlatPrincipal},
                                       {u"Haricots verts", P::Accompagnement},
                                       {u"Riz", P::Accompagnement},
                                       {u"Pur\u00E9e", P::Accompagnement},
                                       {u"Yaourt", P::Fromage},
                                       {u"Emmental", P::Fromage},
                                       {u"Compote", P::Dessert},
                                       {u"Fruit de saison", P::Dessert},
                                       {u"Tarte aux pommes", P::Dessert}};
    auto* aliments = X.XiInternetAliment();
    std::map<P, std::vector<Cardinal>> parPlat;
    for (const TPlatDemo& d : kPlats) {
      auto r = Nouveau(aliments);
      r.Nom = d.Nom;
      r.Plat = d.Plat;
      parPlat[d.Plat].push_back(Creer(aliments, r));
    }
    auto* repas = X.XiInternetRepas();
    auto* relations = X.XiInternetRelationRepasAliment();
    for (TDateTime jour = FDebutAnnee; jour <= FFinAnnee; jour += 1) {
      if (!JourDeClasse(jour)) continue;
      auto r = Nouveau(repas);
      r.Date = jour;
      r.Nom = u"D\u00E9jeuner";
      r.Publie = true;
      const Cardinal n = Creer(repas, r);
      for (const P plat : {P::Entree, P::PlatPrincipal, P::Accompagnement, a.Chance(1, 2) ? P::Fromage : P::Dessert}) {
        auto l = Nouveau(relations);
        l.NumeroInternetRepas = n;
        l.NumeroInternetAliment = a.Choisir(parPlat.at(plat));
        Creer(relations, l);
      }
    }
  }

  // ---- the agenda ----
  // The year's events for the whole school, each on a day of its own: each
  // class's council at the end of every trimester, the open day, and this
  // week's parents' meeting; the open day carries its programme. The teachers of
  // the class, the school-life office's demo account and the inspector are
  // addressed by name.
  void Agenda() {
    using GP = ms::TypeGenreInternetPublic;
    auto* evenements = X.XiInternetEvenement();
    auto* publics = X.XiInternetRelationEvenementPublic();
    const ms::TypeListeInternetPublics tous = {GP::InternetPublic_Professeur, GP::InternetPublic_Parent,
                                               GP::InternetPublic_Eleve,      GP::InternetPublic_MaitreDeStage,
                                               GP::InternetPublic_Inspecteur, GP::InternetPublic_Personnel};
    const auto adresser = [&](Cardinal AEvenement, GP AGenre, const std::vector<Cardinal>& APublics) {
      Adresser(publics, &sl::TypeInternetRelationEvenementPublic::NumeroInternetEvenement, AEvenement, AGenre,
               APublics);
    };
    const auto evenement = [&](const String& ATitre, TDateTime AJour, double AHeure, double ADuree,
                               ms::TypeListeInternetPublics APublics, const std::vector<Cardinal>& AClasses) {
      auto e = Nouveau(evenements);
      e.Titre = ATitre;
      e.DateDeDebut = e.DateDeFin = AJour;
      e.HeureDeDebut = AHeure / 24;
      e.HeureDeFin = (AHeure + ADuree) / 24;
      e.Couleur = 0x3D9950;
      e.Publie = true;
      e.ListePublics = APublics;
      const Cardinal n = Creer(evenements, e);
      adresser(n, GP::InternetPublic_Classe, AClasses);
      return n;
    };
    std::vector<Cardinal> toutes;
    for (const TClasseDemo& c : FClasses) toutes.push_back(c.Numero);
    // The councils close each trimester, one class an evening going back
    // from its last day.
    for (const TTrimestre& t : FTrimestres) {
      TDateTime jour = t.Fin + 1;
      for (const TClasseDemo& c : FClasses) {
        do jour -= 1;
        while (!JourDeClasse(jour) && jour > t.Debut);
        const Cardinal conseil =
            evenement(u"Conseil de classe " + String(X.XiClasse()->Lire(c.Numero)->Nom), jour, 17, 2, tous, {c.Numero});
        std::set<Cardinal> equipe;
        for (const TServiceDemo& s : FServices)
          if (s.Classe == c.Numero && s.Professeur != 0) equipe.insert(s.Professeur);
        adresser(conseil, GP::InternetPublic_Professeur, {equipe.begin(), equipe.end()});
        adresser(conseil, GP::InternetPublic_Personnel, {FPersonnels.front()});
      }
    }
    // The open day: the first Saturday of spring, with its programme.
    TDateTime portes = FVacances[3].first - 14;
    while (platform::JourDeLaSemaine(portes) != 7) portes += 1;
    const Cardinal ouvertes = evenement(u"Portes ouvertes", portes, 9, 3, tous, toutes);
    adresser(ouvertes, GP::InternetPublic_Professeur, FProfesseurs);
    adresser(ouvertes, GP::InternetPublic_Personnel, {FPersonnels.front()});
    adresser(ouvertes, GP::InternetPublic_Inspecteur, {FInspecteur});
    const Cardinal document =
        DocumentEtablissement(u"Programme de la matin\u00E9e", u"Programme portes ouvertes.txt",
                              "Portes ouvertes\n9 h : accueil des familles\n10 h : visite des classes et des ateliers\n"
                              "11 h 30 : rencontre avec l'\xC3\xA9quipe de direction\n");
    auto* joints = X.XiInternetRelationEvenementDocJointEtablissement();
    auto j = Nouveau(joints);
    j.NumeroDocJointEtablissement = document;
    j.NumeroInternetEvenement = ouvertes;
    Creer(joints, j);
    // The parents' meeting of every class on the Saturday morning of this week.
    TDateTime samedi = std::floor(FOptions.Date);
    while (platform::JourDeLaSemaine(samedi) != 7) samedi += 1;
    const Cardinal reunion = evenement(u"R\u00E9union parents-professeurs", samedi, 9, 3, tous, toutes);
    adresser(reunion, GP::InternetPublic_Professeur, FProfesseurs);
    adresser(reunion, GP::InternetPublic_Personnel, {FPersonnels.front()});
    adresser(reunion, GP::InternetPublic_Inspecteur, {FInspecteur});
  }

  // ---- national numbers ----
  // Every student's national number: ten digits and a letter.
  void NumerosNationaux() {
    TAleaDemo a = Etape(83);
    auto* t = X.XiEleve();
    for (const Cardinal e : FEleves) {
      auto r = *t->Lire(e);
      String ine;
      for (int i = 0; i < 10; ++i) ine += static_cast<char16_t>(u'0' + a.Entier(10));
      ine += static_cast<char16_t>(u'A' + a.Entier(26));
      r.NumeroNational = ine;
      t->ModifierCS(e, r);
    }
  }

  // ---- the brevet ----
  // The lower-secondary diploma of the third year: a test per subject,
  // physical education and the second language counted too, arts optional;
  // every third-year student sits it and the third-year classes publish
  // its record to the families.
  void Brevet() {
    std::vector<size_t> classes;
    for (size_t i = 0; i < FClasses.size(); ++i)
      if (String(kNiveaux[FClasses[i].Niveau]) == u"3EME") classes.push_back(i);
    if (classes.empty()) return;
    auto* examens = X.XiExamenScolaire();
    auto e = Nouveau(examens);
    e.Abreviation = u"DNB";
    e.LibelleCourt = u"Brevet des coll\u00E8ges";
    e.LibelleLong = u"Dipl\u00F4me national du brevet";
    const Cardinal examen = Creer(examens, e);
    auto* epreuves = X.XiRelationExamenScolaireMetaMatiere();
    Cardinal ordre = 0;
    for (const Cardinal m : FMatieres) {
      const String code = X.XiMatiere()->Lire(m)->Code;
      auto r = Nouveau(epreuves);
      r.NumeroExamenScolaire = examen;
      r.NumeroMetaMatiere = X.XiMatiere()->Lire(m)->NumeroMetaMatiere;
      r.Ordre = ++ordre;
      r.CodeEpreuve = platform::U16(std::to_string(100 + ordre));
      r.Coefficient = 256;
      r.Facultatif = code == u"ARPLA" || code == u"EDMUS";
      Creer(epreuves, r);
    }
    for (const size_t i : classes) {
      auto c = *X.XiClasse()->Lire(FClasses[i].Numero);
      c.NumeroExamenScolaire = examen;
      c.PublierBrevet = true;
      c.DatePublierBrevet = FDebutAnnee;
      X.XiClasse()->ModifierCS(FClasses[i].Numero, c);
    }
    auto* eleves = X.XiEleve();
    for (const auto& [e, parcours] : FParcours) {
      const Cardinal derniere = parcours.back().Classe;
      const bool troisieme =
          std::any_of(classes.begin(), classes.end(), [&](size_t i) { return FClasses[i].Numero == derniere; });
      if (!troisieme) continue;
      auto r = *eleves->Lire(e);
      r.NumeroExamenScolaire = examen;
      eleves->ModifierCS(e, r);
    }
  }

  // ---- internships ----
  // The third year's observation week in companies, in the week after the
  // winter holidays: one session for every third-year class, three local
  // companies each with a tutor holding a login of the company space, and
  // every third-year student placed in one of them, his tutor and his
  // French teacher following him. The first company's tutor is the demo
  // account of the company space.
  void Stages() {
    TAleaDemo a = Etape(80);
    std::vector<Cardinal> classes;
    for (const TClasseDemo& c : FClasses)
      if (String(kNiveaux[c.Niveau]) == u"3EME") classes.push_back(c.Numero);
    if (classes.empty()) return;
    auto* types = X.XiTypeDeStage();
    auto type = Nouveau(types);
    type.Libelle = u"Stage d'observation";
    const Cardinal typeStage = Creer(types, type);
    auto* sujets = X.XiSujetDeStage();
    auto sujet = Nouveau(sujets);
    sujet.Libelle = u"D\u00E9couverte de l'entreprise";
    const Cardinal numeroSujet = Creer(sujets, sujet);
    TDateTime debut = FVacances[2].second + 1;
    while (platform::JourDeLaSemaine(debut) != 2) debut += 1;
    auto* sessions = X.XiSessionDeStage();
    auto session = Nouveau(sessions);
    session.Libelle = u"Stage de 3e";
    session.DateDebut = debut;
    session.DateFin = debut + 4;
    session.NumeroTypeDeStage = typeStage;
    const Cardinal numeroSession = Creer(sessions, session);
    auto* rsc = X.XiRelationSessionDeStageClasse();
    for (const Cardinal c : classes) {
      auto r = Nouveau(rsc);
      r.NumeroSessionDeStage = numeroSession;
      r.NumeroClasse = c;
      Creer(rsc, r);
    }
    static const char16_t* const kEntreprises[] = {u"Boulangerie du March\u00E9", u"Garage des Tilleuls",
                                                   u"Pharmacie de la Gare"};
    auto* entreprises = X.XiEntreprise();
    auto* tuteurs = X.XiMaitreDeStage();
    std::vector<std::pair<Cardinal, Cardinal>> accueils;  // company, tutor
    for (const char16_t* nom : kEntreprises) {
      auto e = Nouveau(entreprises);
      e.RaisonSociale = nom;
      e.Adresse1 = Adresse(a);
      e.CodePostal = FCodePostal;
      e.Ville = FVille;
      e.TelephoneFixe = Telephone(a);
      const Cardinal entreprise = Creer(entreprises, e);
      auto m = Nouveau(tuteurs);
      const bool feminin = a.Chance(1, 2);
      m.Nom = Patronyme(a);
      m.Prenoms = Prenom(a, feminin);
      m.NumeroEntreprise = entreprise;
      m.EMail = Courriel(m.Prenoms, m.Nom, Plier(String(nom).substr(0, String(nom).find(u' '))));
      m.EmailAutorise = true;
      m.TelephoneFixe = e.TelephoneFixe;
      String login = Plier(m.Prenoms.substr(0, 1) + m.Nom);
      std::transform(login.begin(), login.end(), login.begin(),
                     [](char16_t c) { return c >= u'a' && c <= u'z' ? c - 32 : c; });
      m.Login = core::ChaineVersLoginCrypte(login);
      const String clair = TexteSecret();
      m.MotDePasse = Encoder(clair);
      m.MasquerMDP = true;
      const Cardinal tuteur = Creer(tuteurs, m);
      if (accueils.empty()) FBase.FIdentifiants.push_back({"entreprise", m.Prenoms + u" " + m.Nom, login, clair});
      accueils.push_back({entreprise, tuteur});
    }
    auto* stages = X.XiStage();
    auto* rsm = X.XiRelationStageMaitreDeStage();
    auto* rsp = X.XiRelationStageProfesseur();
    const TDateTime aujourdhui = std::floor(FOptions.Date);
    size_t rang = 0;
    for (const auto& [e, parcours] : FParcours) {
      if (std::find(classes.begin(), classes.end(), parcours.back().Classe) == classes.end()) continue;
      const auto& [entreprise, tuteur] = accueils[rang++ % accueils.size()];
      auto st = Nouveau(stages);
      st.NumeroEleve = e;
      st.NumeroSessionDeStage = numeroSession;
      st.NumeroEntreprise = entreprise;
      st.DateDebut = session.DateDebut;
      st.DateFin = session.DateFin;
      st.NumeroSujetDeStage = numeroSujet;
      st.SujetDetaille = u"D\u00E9couverte des m\u00E9tiers de l'entreprise";
      st.SignatureConvention = true;
      st.Etat = aujourdhui > st.DateFin      ? sl::TypeEtatStage::ST_Termine
                : aujourdhui >= st.DateDebut ? sl::TypeEtatStage::ST_EnCours
                                             : sl::TypeEtatStage::ST_AVenir;
      const Cardinal stage = Creer(stages, st);
      auto m = Nouveau(rsm);
      m.NumeroStage = stage;
      m.NumeroMaitreDeStage = tuteur;
      Creer(rsm, m);
      for (const TServiceDemo& s : FServices)
        if (s.Matiere == 0 && s.Classe == parcours.back().Classe) {
          auto r = Nouveau(rsp);
          r.NumeroStage = stage;
          r.NumeroProfesseur = s.Professeur;
          Creer(rsp, r);
          break;
        }
    }
  }

  // ---- the inspection ----
  // An inspector of French, whose teachers he consults; the demo account of
  // the inspectors' space.
  void Inspection() {
    TAleaDemo a = Etape(81);
    auto* t = X.XiInspecteurPedagogique();
    auto i = Nouveau(t);
    i.Nom = Patronyme(a);
    i.Prenom = Prenom(a, a.Chance(1, 2));
    i.NumeroCoordonnees = Coordonnees(a, i.Prenom, i.Nom);
    i.NumeroAuthentifiant = Authentifiant(TPersonne::Inspecteur, i.Nom, i.Prenom, "inspecteur");
    FInspecteur = Creer(t, i);
    auto* r = X.XiRelationInspecteurDiscipline();
    auto l = Nouveau(r);
    l.NumeroInspecteur = FInspecteur;
    l.NumeroDiscipline = FDisciplines[0];
    Creer(r, l);
  }

  // ---- the first trimester's bulletins ----
  // The bulletins and report cards of the first trimester are published from
  // the day after it ends; two students in three have their teachers'
  // appraisal (the standard layout's first) in each class service they
  // follow at its end.
  void BulletinsPremierTrimestre() {
    TAleaDemo a = Etape(71);
    if (FTrimestres.empty()) return;
    const TTrimestre& t1 = FTrimestres.front();
    auto* relations = X.XiRelationPeriodeNotationClasse();
    for (const Cardinal n : relations->NumerosArticles()) {
      auto r = *relations->Lire(n);
      if (r.NumeroPeriodeNotation != t1.Numero) continue;
      r.BulletinPublie = r.RelevePublie = true;
      r.DatePublicationBulletin = r.DatePublicationReleve = t1.Fin + 1;
      relations->ModifierCS(n, r);
    }
    static const char16_t* const kTextes[] = {
        u"Bon trimestre, continuez ainsi.", u"Des efforts, mais des r\u00E9sultats encore fragiles.",
        u"Travail s\u00E9rieux et r\u00E9gulier.", u"Ensemble satisfaisant.", u"Il faut participer davantage."};
    auto* appreciations = X.XiAppreciation();
    for (const Cardinal e : FEleves) {
      if (!a.Chance(2, 3)) continue;
      for (const TServiceDemo& s : FServices) {
        if (s.Groupe != 0 || !DansClasse(e, s.Classe, t1.Fin)) continue;
        auto r = Nouveau(appreciations);
        r.NumeroEleve = e;
        r.NumeroClasse = s.Classe;
        r.NumeroService = s.Numero;
        r.NumeroPeriodeNotation = t1.Numero;
        r.Rang = 1;
        r.Intitule = a.Choisir(kTextes);
        Creer(appreciations, r);
      }
    }
  }

  // ---- helpers ----
  TAleaDemo Etape(uint64_t AEtape) { return FAlea.Derive(AEtape); }

  // Passwords: the secret source, or the seed under --secrets-de-test; their
  // encoding prefix follows the same source, so that the rest of the file
  // stays the same from run to run.
  String TexteSecret() {
    if (FOptions.SecretsDeTest) {
      TSourceSeedee s(FAleaSecrets->Derive(1));
      return core::TCustomCodage::GetRandomString(10, true, true, false, s);
    }
    return core::TCustomCodage::GetRandomString(10, true, true, false);
  }
  core::TypeMotDePasseCrypte Encoder(const String& AClair) {
    if (FOptions.SecretsDeTest) return core::ChaineVersMotDePasseCrypte(AClair);
    core::InstallerSourcePrefixesCodage({});
    const core::TypeMotDePasseCrypte r = core::ChaineVersMotDePasseCrypte(AClair);
    FEnvironnement->InstallerPrefixes();
    return r;
  }
  // A student's login as the product proposes it: the login base, with a
  // number while another student already holds it.
  String LoginEleve(const String& ANom, const String& APrenom) {
    const String base = business::people::BaseLoginEleve(ANom, APrenom);
    String l = base;
    for (int i = 1; FLoginsEleves.count(l); ++i) l = base + platform::U16(std::to_string(i));
    FLoginsEleves.insert(l);
    return l;
  }
  Cardinal Coordonnees(TAleaDemo& AAlea, const String& APrenom, const String& ANom) {
    auto* t = X.XiCoordonnees();
    auto c = Nouveau(t);
    c.Adresse1 = Adresse(AAlea);
    c.CodePostal = FCodePostal;
    c.TelephoneFixe = Telephone(AAlea);
    c.EMail = Courriel(APrenom, ANom, FDomaine);
    c.EMailAutorise = true;
    return Creer(t, c);
  }
  // An account of the shared authentication table, its login computed by the
  // product's own rules for the kind of person (unique among the people of its
  // connection); its clear password is kept only when ADemo names the demo
  // account's space.
  enum class TPersonne { Professeur, Personnel, Responsable, Inspecteur };
  Cardinal Authentifiant(TPersonne APersonne, const String& ANom, const String& APrenom, const char* ADemo) {
    using G = ms::TypeGenreAuthentifiant;
    auto* t = X.XiAuthentifiant();
    auto* requetes = X.RequetesAuthentifiant();
    auto a = Nouveau(t);
    a.GenreAuthentifiant = G::GAut_Marvix;
    a.GenreConnexion = APersonne == TPersonne::Responsable  ? ms::TypeGenreConnexion::GConnex_Resp
                       : APersonne == TPersonne::Inspecteur ? ms::TypeGenreConnexion::GConnex_Academie
                                                            : ms::TypeGenreConnexion::GConnex_PersonnelProfs;
    switch (APersonne) {
      case TPersonne::Professeur: requetes->LoginInitialDeGenreProfesseur(ANom, APrenom, G::GAut_Marvix, 0, a.Login); break;
      case TPersonne::Personnel: requetes->LoginInitialDeGenrePersonnel(ANom, APrenom, G::GAut_Marvix, a.Login); break;
      case TPersonne::Responsable: requetes->LoginInitialDeGenreResponsable(ANom, APrenom, G::GAut_Marvix, a.Login); break;
      case TPersonne::Inspecteur:
        requetes->LoginInitialDeGenreInspecteur(ANom, APrenom, G::GAut_Marvix, a.Login);
        break;
    }
    const String clair = TexteSecret();
    a.MotDePasse = Encoder(clair);
    a.MasquerMDP = true;
    const Cardinal n = Creer(t, a);
    if (ADemo)
      FBase.FIdentifiants.push_back({ADemo, APrenom + u" " + ANom, core::LoginCrypteVersChaine(a.Login), clair});
    return n;
  }
  bool JourDeClasse(TDateTime ADate) const {
    const int j = platform::JourDeLaSemaine(ADate);  // 1 Sunday .. 7 Saturday
    if (j == 1 || j == 7) return false;
    for (const auto& [debut, fin] : FVacances)
      if (ADate >= debut && ADate <= fin) return false;
    return ADate >= FDebutAnnee && ADate <= FFinAnnee;
  }
  TDateTime JourDeClasseEntre(TAleaDemo& AAlea, TDateTime ADebut, TDateTime AFin) const {
    std::vector<TDateTime> jours;
    for (TDateTime d = ADebut; d <= AFin; d += 1)
      if (JourDeClasse(d)) jours.push_back(d);
    if (jours.empty()) return ADebut;
    return AAlea.Choisir(jours);
  }

  // ---- year and sets ----
  void Annee() {
    int a, m, j;
    platform::DecoderDate(FOptions.Date, a, m, j);
    const int annee = m >= 8 ? a : a - 1;
    TDateTime debut = platform::EncoderDate(annee, 9, 1);
    while (platform::JourDeLaSemaine(debut) != 2) debut += 1;  // the first Monday of September
    FDebutAnnee = debut;
    FFinAnnee = debut + 7 * 43 + 4;  // a Friday early in July
    X.InitialiserParametres();
    X.ParametresAnnee()->SetPremiereEtDerniereDate(FDebutAnnee, FFinAnnee, true);
    // The holidays, which every later date avoids.
    const auto samediApres = [](TDateTime d) {
      while (platform::JourDeLaSemaine(d) != 7) d += 1;
      return d;
    };
    const TDateTime toussaint = samediApres(platform::EncoderDate(annee, 10, 18));
    const TDateTime noel = samediApres(platform::EncoderDate(annee, 12, 16));
    const TDateTime hiver = samediApres(platform::EncoderDate(annee + 1, 2, 10));
    const TDateTime printemps = samediApres(platform::EncoderDate(annee + 1, 4, 8));
    FVacances = {{toussaint, toussaint + 15}, {noel, noel + 15}, {hiver, hiver + 15}, {printemps, printemps + 15}};
    FLibellesVacances = {u"Vacances de la Toussaint", u"Vacances de Noël", u"Vacances d'hiver",
                         u"Vacances de printemps"};
    for (const auto& [jour, libelle] :
         std::vector<std::pair<TDateTime, const char16_t*>>{{platform::EncoderDate(annee, 11, 11), u"Armistice"},
                                                            {platform::EncoderDate(annee + 1, 5, 1), u"Fête du travail"},
                                                            {platform::EncoderDate(annee + 1, 5, 8), u"Victoire 1945"}}) {
      FVacances.push_back({jour, jour});
      FLibellesVacances.push_back(libelle);
    }
  }

  // The web block of the demo's teacher profiles: the built-in profiles give
  // the web client only marks entry, which leaves a teacher's tabs inactive;
  // the school gives its teachers on the web what they do in class: marks
  // and homework, the lesson book, the roll call, the school-life file,
  // appraisals, internships and every competence.
  static void DroitsInternetDesEnseignants(ms::TypeAutorisationModeEnseignant& I) {
    I.SaisieNotes = I.MasquerAppreciation = I.AccesNotesEtDevoirs = true;
    I.AccesAssistantSaisie = I.AccesCorrecteurOrthographique = true;
    I.AccesDossierVieScolaire = I.AccesOrientation = I.AccesPhotoEleve = true;
    I.AutCahierDeTexte.SaisieCahierDeTexte = I.AutCahierDeTexte.ToutConsulter = I.AutCahierDeTexte.JoindreDocument =
        true;
    I.AutCahierDeTexte.TailleMaxDocJoint = 5000;
    I.AutAbsence.AutoriserSaisie = I.AutAbsence.SaisirAbsenceHorsDeSesCours = true;
    I.AutAbsence.SaisieExclusion = I.AutAbsence.SaisieAutrePunition = true;
    I.AutProfPrincipal.SaisieAppGenerale = true;
    I.AutStage.ConsulterStage = true;
    auto& c = I.AutCompetence;
    c.SaisirCompetences = c.SaisirPilier1 = c.SaisirNiveauA2 = c.SaisirPilier3 = c.SaisirPilier4 = true;
    c.SaisirPilier5 = c.SaisirPilier6 = c.SaisirPilier7 = c.SaisirPilierPerso = c.SaisirEvaluations = true;
    c.ValiderItems = c.ValiderCompetences = c.AccesRecapitulatif = true;
  }

  // ---- the built-in rows the initial-row managers look for ----
  void ArticlesPreExistants() {
    {
      auto* t = X.XiFonctionPersonnel();
      using O = ms::TypeOrigineCreationFonctionPersonnel;
      for (O o : {O::OCFP_Professeur, O::OCFP_AssistanteSociale, O::OCFP_Proviseur, O::OCFP_Surveillant,
                  O::OCFP_CPE}) {
        auto f = Nouveau(t);
        f.OrigineCreation = o;
        f.Nom = ms::LibelleOrigineCreationFonctionPersonnel(o);
        f.GenreFonction = ms::GenreFonctionDOrigineCreation(o);
        FFonctions.push_back(Creer(t, f));
      }
    }
    {
      // Made here: the statuses' service is not among those this program runs.
      auto* t = X.XiStatut();
      for (const auto& l : formats::shared::StatutsPreExistants()) {
        auto s = Nouveau(t);
        s.OrigineCreation = l.Origine;
        s.Libelle = core::Traduire(l.Cle);
        s.Statut = l.Statut;
        Creer(t, s);
      }
    }
    {
      // The built-in staff profile, under the label its manager looks for,
      // made before the staff so that each one takes it: without a profile a
      // staff member's web login is refused.
      auto* t = X.XiAutorisationPersonnel();
      auto profil = Nouveau(t);
      profil.Libelle = formats::shared::kLibelleProfil1;
      t->SetNumeroProfil1(Creer(t, profil));
    }
    {
      // The two built-in teacher profiles, made before the teachers so that
      // each new teacher takes profile 1, as one made by the service does:
      // without a profile a teacher's web login is refused.
      auto* t = X.XiAutorisationProfesseur();
      using O = ms::TypeOrigineCreationAutorisationProfesseur;
      for (O o : {O::OCAPr_Pre_Profil1, O::OCAPr_Pre_Profil2}) {
        auto profil = formats::shared::ProfilInitial(*t, o);
        DroitsInternetDesEnseignants(profil.AutInternet);
        Creer(t, profil);
      }
    }
    {
      auto* t = X.XiPeriodeNotation();
      for (const auto& p : as::kPeriodesStd) {
        auto r = Nouveau(t);
        r.Libelle = core::Traduire(p.CleLibelle);
        r.InfosPeriodeNotation = p.Infos;
        r.Modifiable = false;
        FPeriodes.push_back(Creer(t, r));
      }
    }
    {
      auto* t = X.XiBulletin();
      auto b = Nouveau(t);
      b.Nom = core::Traduire(as::kCleBulletinStandard);
      FBulletin = Creer(t, b);
    }
    {
      auto* t = X.XiMaquetteReleve();
      auto m = Nouveau(t);
      m.Libelle = core::Traduire(as::kCleMaquetteReleveStandard);
      FMaquette = Creer(t, m);
    }
    {
      auto* t = X.XiClasse();
      auto c = Nouveau(t);
      c.NumeroMaquetteReleve = FMaquette;
      Creer(t, c);
      auto* g = X.XiGroupe();
      auto v = Nouveau(g);
      Creer(g, v);
    }
    {
      auto* t = X.XiFiliere();
      for (const auto& f : as::FilieresNationales()) {
        auto r = Nouveau(t);
        r.Genre = f.Genre;
        r.LibelleCourt = f.LibelleCourt;
        r.LibelleLong = f.LibelleCourt;
        r.Visible = true;
        const Cardinal n = Creer(t, r);
        if (FFiliere == 0 && f.Genre == as::TypeGenreFiliere::College) FFiliere = n;
      }
    }
    {
      auto* t = X.XiCategorieCahierDeTexte();
      for (const char16_t* cle : sl::kClesCategoriesCahierDeTexte) {
        auto c = Nouveau(t);
        c.Libelle = core::Traduire(cle);
        FCategories.push_back(Creer(t, c));
      }
    }
    {
      // Made here, under the manager's labels: the media's service is not
      // among those this program runs.
      auto* t = X.XiMedia();
      for (sl::TypeMedia m : formats::product::MediasPreExistants())
        (m.Envoi ? FMediasEnvoi : FMediasReponse).push_back(Creer(t, m));
    }
    {
      // Made here: their manager makes them through the services, which this program does not run.
      auto* t = X.XiInfoMedicale();
      for (int o = 1; o <= ms::kNombreInfosMedicalesPreExistantes; ++o) {
        const auto origine = static_cast<ms::TypeOrigineCreationInfoMedicale>(o);
        const ms::TypeInfoMedicalePreExistante p = ms::InfoMedicalePreExistante(origine);
        auto i = Nouveau(t);
        i.OrigineCreation = origine;
        i.TypeInfo = p.TypeInfo;
        i.Alimentaire = p.Alimentaire;
        i.Libelle = p.Libelle;
        FInfosMedicales[p.TypeInfo].push_back(Creer(t, i));
      }
    }
  }

  // About one student in five has a medical file: a vaccination with its
  // booster date, sometimes an allergy or a diet. The demo parent's first
  // child always has one with an allergy, drawn from a stream of its own so
  // that the other files stay as they were.
  void DossiersMedicaux() {
    TAleaDemo a = Etape(20);
    TAleaDemo aDemo = Etape(21);
    using G = ms::TypeGenreInfoMedicale;
    auto* dossiers = X.XiDossierMedical();
    auto* liens = X.XiRelationDossierInfoMedical();
    auto* eleves = X.XiEleve();
    const auto lier = [&](TAleaDemo& AAlea, Cardinal ADossier, G AGenre, TDateTime ARappel) {
      auto l = Nouveau(liens);
      l.NumeroDossierMedical = ADossier;
      l.NumeroInfoMedicale = AAlea.Choisir(FInfosMedicales[AGenre]);
      l.DateRappel = ARappel;
      Creer(liens, l);
    };
    const Cardinal enfantDemo = PremierEnfantDeLaFamilleDemo();
    for (const Cardinal e : FEleves) {
      const bool tire = a.Chance(1, 5);
      if (!tire && e != enfantDemo) continue;
      TAleaDemo& x = tire ? a : aDemo;
      auto d = Nouveau(dossiers);
      d.NomMedecin = u"Dr " + Patronyme(x);
      d.TelephoneMedecin = Telephone(x);
      d.HospitatlisationAutorise = x.Chance(9, 10);
      const Cardinal dossier = Creer(dossiers, d);
      auto eleve = *eleves->Lire(e);
      eleve.NumeroDossierMedical = dossier;
      eleves->ModifierCS(e, eleve);
      lier(x, dossier, G::IFM_Vaccination, FDebutAnnee + 30 + static_cast<TDateTime>(x.Entier(3 * 365)));
      if (x.Chance(1, 4))
        lier(x, dossier, G::IFM_Allergie, 0);
      else if (e == enfantDemo)
        lier(aDemo, dossier, G::IFM_Allergie, 0);
      if (x.Chance(1, 8)) lier(x, dossier, G::IFM_Restriction, 0);
    }
  }
  // The family whose first guardian gets the demo parent's account (see Responsables).
  Cardinal PremierEnfantDeLaFamilleDemo() const {
    for (const TFamille& f : FFamilles)
      if (f.Enfants.size() >= 2) return f.Enfants.front();
    return 0;
  }

  // ---- subjects, levels ----
  void Referentiels() {
    FNiveauxUtilises = FOptions.NombreEleves > 900 ? 7 : 4;
    FNombreClasses = (FOptions.NombreEleves + 29) / 30;
    FNiveauxUtilises = std::min<Integer>(FNiveauxUtilises, static_cast<Integer>(FNombreClasses));
    {
      auto* t = X.XiNiveau();
      for (Integer i = 0; i < FNiveauxUtilises; ++i) {
        auto n = Nouveau(t);
        n.Libelle = kNiveaux[i];
        FNiveaux.push_back(Creer(t, n));
      }
    }
    auto* meta = X.XiMetaMatiere();
    auto* t = X.XiMatiere();
    Cardinal ordre = 0;
    std::vector<Cardinal> metas;
    for (const TMatiereDemo& m : kMatieres) {
      auto mm = Nouveau(meta);
      mm.Libelle = m.Libelle;
      mm.LibelleLong = m.Libelle;
      mm.Ordre = ++ordre;
      mm.EstAffichee = true;
      auto r = Nouveau(t);
      r.Code = m.Code;
      r.Libelle = m.Libelle;
      r.LibelleLong = m.Libelle;
      r.NumeroMetaMatiere = Creer(meta, mm);
      metas.push_back(r.NumeroMetaMatiere);
      r.EstLVE = m.Langue2 || String(m.Code) == u"ANGL1";
      r.ValeurTriMatiere = static_cast<Integer>(ordre);
      FMatieres.push_back(Creer(t, r));
    }
    // Every level shows every meta-subject, in their order: without these
    // rows a class's results select nothing and its graphs are empty.
    auto* rel = X.XiRelationNiveauMetaMatiere();
    for (Cardinal niveau : FNiveaux) {
      Cardinal rang = 0;
      for (Cardinal m : metas) {
        auto l = Nouveau(rel);
        l.NumeroNiveau = niveau;
        l.NumeroMetaMatiere = m;
        l.Ordre = ++rang;
        l.EstAffiche = true;
        Creer(rel, l);
      }
    }
  }

  void Etablissement() {
    TAleaDemo a = Etape(1);
    FVille = NomVille(a);
    FNomEcole = NomEtablissement(a, FNiveauxUtilises > 4);
    FDomaine = Plier(FNomEcole.substr(FNomEcole.find(u"Les ")));
    FCodePostal = u"000" + platform::U16(std::to_string(10 + a.Entier(90)));
    auto* t = X.XiEtablissement();
    auto e = Nouveau(t);
    e.Nom = FNomEcole;
    e.Abreviation = FNomEcole.substr(0, 10);
    e.Sigle = u"DEMO";
    e.NumeroRNE = CodeEtablissement(a);
    e.Academie = u"Académie fictive";
    e.NumeroCoordonnees = Coordonnees(a, u"secretariat", FDomaine);
    FEtablissement = Creer(t, e);
    // The base's own school: the pages name the school through this row.
    auto* tb = X.XiEtablissementBase();
    auto b = Nouveau(tb);
    b.Rang = model::shared::TypeRangEtablissement::Et_Principal;
    b.NumeroEtablissement = FEtablissement;
    Creer(tb, b);
  }

  // ---- people ----
  void Professeurs() {
    TAleaDemo a = Etape(2);
    // Hours each subject needs over the whole school, then teachers to carry them.
    std::vector<Cardinal> classesParNiveau = RepartitionClasses();
    // One discipline per subject: an inspector consults the teachers of his.
    auto* disciplines = X.XiDiscipline();
    for (const TMatiereDemo& m : kMatieres) {
      auto d = Nouveau(disciplines);
      d.Nom = String(m.Code).substr(0, 8);
      d.Libelle = String(m.Libelle).substr(0, 15);
      FDisciplines.push_back(Creer(disciplines, d));
    }
    auto* t = X.XiProfesseur();
    for (size_t m = 0; m < std::size(kMatieres); ++m) {
      Cardinal heures = 0;
      for (Integer n = 0; n < FNiveauxUtilises; ++n)
        if (n >= static_cast<Integer>(kMatieres[m].NiveauMin))
          heures += kMatieres[m].Heures * (kMatieres[m].Langue2 ? (classesParNiveau[n] + 1) / 2 : classesParNiveau[n]);
      const Cardinal nombre = std::max<Cardinal>(1, (heures + kHeuresMaxProfesseur - 1) / kHeuresMaxProfesseur);
      for (Cardinal k = 0; k < nombre; ++k) {
        const bool feminin = a.Chance(1, 2);
        auto p = Nouveau(t);
        p.Nom = Patronyme(a);
        p.Prenom = Prenom(a, feminin);
        while (t->NumeroArticleDeNomEtPrenom(p.Nom.VersChaine(), p.Prenom.VersChaine()) != 0) p.Nom = Patronyme(a);
        p.NumeroMatierePref = FMatieres[m];
        p.NumeroDiscipline = FDisciplines[m];
        p.DestinataireInfosParent = true;
        p.NumeroCoordonnees = Coordonnees(a, p.Prenom.VersChaine(), p.Nom.VersChaine());
        p.NumeroAuthentifiant = Authentifiant(TPersonne::Professeur, p.Nom.VersChaine(),
                                              p.Prenom.VersChaine(), FProfesseurs.empty() ? "professeur" : nullptr);
        p.DateNaissance = FDebutAnnee - 365.25 * a.Entre(26, 62);
        FProfesseurs.push_back(Creer(t, p));
        FProfesseursParMatiere[m].push_back({FProfesseurs.back(), 0});
      }
    }
  }

  void Personnels() {
    TAleaDemo a = Etape(3);
    auto* t = X.XiPersonnel();
    for (size_t i = 0; i < FFonctions.size(); ++i) {
      auto p = Nouveau(t);
      p.Nom = Patronyme(a);
      p.Prenom = Prenom(a, a.Chance(1, 2));
      p.NumeroFonction = FFonctions[i];
      p.NumeroCoordonnees = Coordonnees(a, p.Prenom, p.Nom);
      p.NumeroAuthentifiant = Authentifiant(TPersonne::Personnel, p.Nom, p.Prenom,
                                            i == 0 ? "personnel" : nullptr);
      FPersonnels.push_back(Creer(t, p));
    }
  }

  std::vector<Cardinal> RepartitionClasses() const {
    std::vector<Cardinal> r(static_cast<size_t>(FNiveauxUtilises), FNombreClasses / FNiveauxUtilises);
    for (Cardinal i = 0; i < FNombreClasses % FNiveauxUtilises; ++i) ++r[i];
    return r;
  }

  // ---- classes and groups ----
  void Classes() {
    TAleaDemo a = Etape(4);
    auto* t = X.XiClasse();
    const std::vector<Cardinal> parNiveau = RepartitionClasses();
    std::vector<Cardinal> principaux = FProfesseurs;
    a.Melanger(principaux);
    for (Integer n = 0; n < FNiveauxUtilises; ++n)
      for (Cardinal k = 0; k < parNiveau[n]; ++k) {
        auto c = Nouveau(t);
        c.Nom = String(kNiveaux[n]).substr(0, n == 6 ? 4 : 1) + (n >= 4 ? String(u" ") : String()) +
                platform::U16(std::to_string(k + 1));
        c.NumeroNiveau = FNiveaux[n];
        c.NumeroProfPrincipal = principaux[FClasses.size() % principaux.size()];
        c.NumeroMaquetteReleve = FMaquette;
        c.NumeroFiliere = FFiliere;
        c.Visible = true;
        TClasseDemo d;
        d.Numero = Creer(t, c);
        d.Niveau = n;
        FClasses.push_back(d);
      }
    // The second-language groups, across the classes of a level two by two.
    auto* g = X.XiGroupe();
    auto* rgc = X.XiRelationGroupeClasse();
    for (size_t m = 0; m < std::size(kMatieres); ++m) {
      if (!kMatieres[m].Langue2) continue;
      for (size_t i = 0; i < FClasses.size(); ++i) {
        if (FClasses[i].Niveau < static_cast<Integer>(kMatieres[m].NiveauMin)) continue;
        const bool premiere = i == 0 || FClasses[i - 1].Niveau != FClasses[i].Niveau ||
                              (i - IndicePremiereDuNiveau(i)) % 2 == 0;
        if (!premiere) continue;
        std::vector<Integer> classes{static_cast<Integer>(i)};
        if (i + 1 < FClasses.size() && FClasses[i + 1].Niveau == FClasses[i].Niveau)
          classes.push_back(static_cast<Integer>(i + 1));
        auto r = Nouveau(g);
        r.Nom = String(kMatieres[m].Code).substr(0, 3) + u" " + ClasseNom(classes[0]);
        r.Visible = true;
        TServiceDemo s;
        s.Groupe = Creer(g, r);
        s.Matiere = static_cast<Cardinal>(m);
        s.Classes = classes;
        s.Heures = kMatieres[m].Heures;
        for (Integer c : classes) {
          auto l = Nouveau(rgc);
          l.NumeroGroupe = s.Groupe;
          l.NumeroClasse = FClasses[c].Numero;
          Creer(rgc, l);
        }
        FGroupes.push_back(s);
      }
    }
  }
  size_t IndicePremiereDuNiveau(size_t AIndice) const {
    while (AIndice > 0 && FClasses[AIndice - 1].Niveau == FClasses[AIndice].Niveau) --AIndice;
    return AIndice;
  }
  String ClasseNom(Integer AIndice) const { return X.XiClasse()->Lire(FClasses[AIndice].Numero)->Nom.VersChaine(); }

  // ---- students, memberships ----
  struct TFamille {
    String Nom;
    std::vector<Cardinal> Enfants;
  };

  void Eleves() {
    TAleaDemo a = Etape(5);
    const Cardinal total = FOptions.NombreEleves;
    // Class sizes as even as the count allows.
    std::vector<Cardinal> tailles(FClasses.size(), total / static_cast<Cardinal>(FClasses.size()));
    for (Cardinal i = 0; i < total % FClasses.size(); ++i) ++tailles[i];
    // Families first: siblings share a surname and their guardians.
    std::vector<Cardinal> places;
    for (size_t c = 0; c < FClasses.size(); ++c)
      for (Cardinal k = 0; k < tailles[c]; ++k) places.push_back(static_cast<Cardinal>(c));
    std::vector<size_t> ordre(places.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    a.Melanger(ordre);
    std::vector<size_t> familleDe(places.size());
    for (size_t i = 0; i < ordre.size();) {
      const int r = a.Entre(1, 20);
      const size_t taille = std::min(ordre.size() - i, static_cast<size_t>(r <= 14 ? 1 : r <= 19 ? 2 : 3));
      FFamilles.push_back({Patronyme(a), {}});
      for (size_t k = 0; k < taille; ++k) familleDe[ordre[i + k]] = FFamilles.size() - 1;
      i += taille;
    }
    auto* t = X.XiEleve();
    auto* rce = X.XiRelationClasseEleve();
    for (size_t i = 0; i < places.size(); ++i) {
      TClasseDemo& c = FClasses[places[i]];
      TFamille& f = FFamilles[familleDe[i]];
      const bool feminin = a.Chance(1, 2);
      auto e = Nouveau(t);
      e.Nom = f.Nom;
      e.Prenom = Prenom(a, feminin);
      while (std::any_of(f.Enfants.begin(), f.Enfants.end(),
                         [&](Cardinal n) { return t->Lire(n)->Prenom == e.Prenom; }))
        e.Prenom = Prenom(a, feminin);
      e.InfoNaissance.Sexe = feminin;
      int an, mo, jo;
      platform::DecoderDate(FDebutAnnee, an, mo, jo);
      e.InfoNaissance.Date = platform::EncoderDate(an - kAges[c.Niveau] - 1, 1, 1) + a.Entier(365);
      e.Adresse1 = Adresse(a);
      e.CodePostal = FCodePostal;
      e.Ville = FVille;
      e.Email = Courriel(e.Prenom, e.Nom, FDomaine);
      e.DateEntreeEtablissement = FDebutAnnee;
      e.InfoAnnees[as::TypeGenreAnnee::IA_Encours].NumeroEtablissement = FEtablissement;
      const String login = LoginEleve(e.Nom, e.Prenom);
      const String clair = TexteSecret();
      e.Login = core::ChaineVersLoginCrypte(login);
      e.MotDePasse = Encoder(clair);
      e.MasquerMDP = true;
      const Cardinal n = Creer(t, e);
      if (FEleves.empty()) FBase.FIdentifiants.push_back({"eleve", e.Prenom + u" " + e.Nom, login, clair});
      FEleves.push_back(n);
      c.Eleves.push_back(n);
      f.Enfants.push_back(n);
    }
    // A few leave during the year, some swap classes within their level:
    // every class keeps 24 to 30 students on every day.
    const TDateTime milieu = FDebutAnnee + 7 * 14;
    for (size_t c = 0; c < FClasses.size(); ++c) {
      TClasseDemo& cl = FClasses[c];
      for (Cardinal eleve : cl.Eleves) {
        TypeRelationPeriode p{cl.Numero, FDebutAnnee, FFinAnnee};
        FParcours[eleve] = {p};
      }
    }
    for (size_t c = 0; c + 1 < FClasses.size(); ++c) {
      if (FClasses[c].Niveau != FClasses[c + 1].Niveau || !a.Chance(1, 2)) continue;
      const Cardinal e1 = a.Choisir(FClasses[c].Eleves), e2 = a.Choisir(FClasses[c + 1].Eleves);
      const TDateTime jour = JourDeClasseEntre(a, milieu, milieu + 30);
      Changer(e1, FClasses[c + 1].Numero, jour);
      Changer(e2, FClasses[c].Numero, jour);
    }
    for (size_t c = 0; c < FClasses.size(); ++c) {
      TClasseDemo& cl = FClasses[c];
      if (cl.Eleves.size() <= 24 || !a.Chance(1, 3)) continue;
      const Cardinal e = a.Choisir(cl.Eleves);
      if (FParcours[e].size() != 1) continue;
      const TDateTime jour = JourDeClasseEntre(a, milieu + 40, milieu + 80);
      FParcours[e].back().Fin = jour - 1;
      auto r = *t->Lire(e);
      r.DateSortieEtablissement = jour;
      t->ModifierCS(e, r);
    }
    for (Cardinal e : FEleves)
      for (const TypeRelationPeriode& p : FParcours[e]) {
        auto r = Nouveau(rce);
        r.NumeroClasse = p.Classe;
        r.NumeroEleve = e;
        r.DateDebut = p.Debut;
        r.DateFin = p.Fin;
        Creer(rce, r);
      }
    // Group memberships: each student of the group's classes in one language.
    auto* rge = X.XiRelationGroupeEleve();
    std::map<Cardinal, std::vector<size_t>> groupesDeClasse;  // class index -> groups (both languages)
    for (size_t g = 0; g < FGroupes.size(); ++g)
      for (Integer c : FGroupes[g].Classes) groupesDeClasse[static_cast<Cardinal>(c)].push_back(g);
    for (const auto& [c, groupes] : groupesDeClasse) {
      if (groupes.empty()) continue;
      for (Cardinal e : FClasses[c].Eleves) {
        const size_t g = groupes[a.Entier(groupes.size())];
        auto r = Nouveau(rge);
        r.NumeroGroupe = FGroupes[g].Groupe;
        r.NumeroEleve = e;
        r.DateDebut = FDebutAnnee;
        r.DateFin = FParcours[e].back().Fin;
        Creer(rge, r);
        FMembresGroupe[g].push_back(e);
      }
    }
  }
  struct TypeRelationPeriode {
    Cardinal Classe = 0;
    TDateTime Debut = 0, Fin = 0;
  };
  void Changer(Cardinal AEleve, Cardinal AClasse, TDateTime AJour) {
    auto& p = FParcours[AEleve];
    if (p.size() != 1) return;
    p.back().Fin = AJour - 1;
    p.push_back({AClasse, AJour, FFinAnnee});
  }
  bool DansClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADate) const {
    for (const TypeRelationPeriode& p : FParcours.at(AEleve))
      if (p.Classe == AClasse && ADate >= p.Debut && ADate <= p.Fin) return true;
    return false;
  }
  bool Present(Cardinal AEleve, TDateTime ADate) const {
    const auto& p = FParcours.at(AEleve);
    return ADate >= p.front().Debut && ADate <= p.back().Fin;
  }

  // ---- guardians ----
  void Responsables() {
    TAleaDemo a = Etape(6);
    auto* t = X.XiResponsable();
    auto* rer = X.XiRelationEleveResponsable();
    bool demo = false;
    for (TFamille& f : FFamilles) {
      const int r = a.Entre(1, 10);
      const int nombre = r <= 2 ? 1 : r <= 9 ? 2 : 3;
      // The same family as PremierEnfantDeLaFamilleDemo's.
      const bool pourDemo = !demo && f.Enfants.size() >= 2;
      for (int k = 0; k < nombre; ++k) {
        auto p = Nouveau(t);
        p.Nom = k < 2 ? f.Nom : Patronyme(a);
        p.Prenoms = Prenom(a, k == 0);
        const bool legal = k < 2;
        p.NumeroCoordonnees = Coordonnees(a, p.Prenoms, p.Nom);
        if (legal)
          p.NumeroAuthentifiant = Authentifiant(TPersonne::Responsable, p.Nom, p.Prenoms,
                                                pourDemo && k == 0 ? "parent" : nullptr);
        p.NbEnfantsEtablissement = static_cast<Cardinal>(f.Enfants.size());
        const Cardinal n = Creer(t, p);
        for (Cardinal e : f.Enfants) {
          auto l = Nouveau(rer);
          l.NumeroEleve = e;
          l.NumeroResponsable = n;
          l.ResponsableLegal = legal ? static_cast<Cardinal>(k + 1) : 0;
          l.AccesEspaceParents = legal;
          l.DestinataireBulletin = legal;
          l.DestinataireInfosEleve = legal;
          l.DestinataireInfosProfesseur = legal;
          Creer(rer, l);
        }
      }
      if (pourDemo) demo = true;
    }
  }

  // ---- services and timetable ----
  Cardinal ProfesseurPour(size_t AMatiere, Cardinal AHeures) {
    auto& liste = FProfesseursParMatiere[AMatiere];
    auto it = std::min_element(liste.begin(), liste.end(),
                               [](const auto& x, const auto& y) { return x.second < y.second; });
    it->second += AHeures;
    return it->first;
  }

  void Services() {
    auto* t = X.XiService();
    for (size_t c = 0; c < FClasses.size(); ++c)
      for (size_t m = 0; m < std::size(kMatieres); ++m) {
        if (kMatieres[m].Langue2 || FClasses[c].Niveau < static_cast<Integer>(kMatieres[m].NiveauMin)) continue;
        TServiceDemo s;
        s.Matiere = static_cast<Cardinal>(m);
        s.Classe = FClasses[c].Numero;
        s.Classes = {static_cast<Integer>(c)};
        s.Heures = kMatieres[m].Heures;
        FServices.push_back(s);
      }
    for (TServiceDemo& g : FGroupes) FServices.push_back(g);
    for (size_t i = 0; i < FServices.size(); ++i) {
      TServiceDemo& s = FServices[i];
      s.Professeur = ProfesseurPour(s.Matiere, s.Heures);
      auto r = Nouveau(t);
      r.SetEstService(true);
      r.NumeroMatiere = FMatieres[s.Matiere];
      r.NumeroProfesseur = s.Professeur;
      r.NumeroClasse = s.Classe;
      r.NumeroGroupe = s.Groupe;
      r.VolumeHoraire = s.Heures * PlacesParHeure();
      r.Visible = true;
      r.VisibleDansReleve = true;
      r.AvecMoyenneMatiere = true;
      r.OrdreDansReleve = s.Matiere + 1;
      s.Numero = Creer(t, r);
      if (!s.Groupe) continue;
      FServiceDeGroupe[s.Groupe] = i;
      // Each class's part of the group service, under it: what the class's
      // report and walks see of the group. Lessons and marks stay on the
      // group service.
      for (Integer c : s.Classes) {
        auto partie = r;
        partie.IdentServicePere = r.Ident;
        partie.NumeroClasse = FClasses[static_cast<size_t>(c)].Numero;
        Creer(t, partie);
      }
    }
  }
  // The day's lesson hours, at most nine.
  Cardinal HeuresParJour() const { return std::min<Cardinal>(9, X.ParametresGrille()->PlacesParJour() / PlacesParHeure()); }
  Cardinal PlacesParHeure() const {
    const Integer minutes = X.ParametresGrille()->DureePlaceEnMinutes();
    return minutes > 0 && minutes <= 60 ? static_cast<Cardinal>(60 / minutes) : 1;
  }

  // One-hour lessons placed greedily: each at the first free place of a
  // shuffled list, another day than the service's other lessons when it can.
  void EmploiDuTemps() {
    TAleaDemo a = Etape(7);
    const Cardinal pph = PlacesParHeure();
    const Cardinal parJour = X.ParametresGrille()->PlacesParJour();
    const Cardinal heuresParJour = HeuresParJour();
    // Monday to Friday, Wednesday afternoon free; hour 4 is lunch.
    struct TCreneau {
      Cardinal Jour, Heure;
    };
    std::vector<TCreneau> creneaux;
    for (Cardinal j = 0; j < 5; ++j)
      for (Cardinal h = 0; h < heuresParJour; ++h)
        if (h != 4 && !(j == 2 && h > 4)) creneaux.push_back({j, h});
    std::map<Cardinal, std::set<Cardinal>> occupe;  // resource key -> slots
    const auto cleProf = [](Cardinal p) { return p; };
    const auto cleClasse = [](Integer c) { return 0x40000000u + static_cast<Cardinal>(c); };
    const auto cleGroupe = [](Cardinal g) { return 0x80000000u + g; };
    auto* tc = X.XiCours();
    auto* tr = X.XiRelationCoursRessource();
    core::TypeDomaine domaine;
    domaine.InclurePlage(1, 44);  // every week of the year, first Monday of September to July
    // The groups first: they tie two classes at once.
    std::vector<size_t> ordre(FServices.size());
    for (size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](size_t x, size_t y) { return (FServices[x].Groupe != 0) > (FServices[y].Groupe != 0); });
    for (size_t i : ordre) {
      TServiceDemo& s = FServices[i];
      std::set<Cardinal> jours;
      for (Cardinal h = 0; h < s.Heures; ++h) {
        std::vector<TCreneau> essai = creneaux;
        a.Melanger(essai);
        const auto libre = [&](const TCreneau& c, bool AAutreJour) {
          const Cardinal k = c.Jour * heuresParJour + c.Heure;
          if (AAutreJour && jours.count(c.Jour)) return false;
          if (occupe[cleProf(s.Professeur)].count(k)) return false;
          for (Integer cl : s.Classes)
            if (occupe[cleClasse(cl)].count(k)) return false;
          return !(s.Groupe && occupe[cleGroupe(s.Groupe)].count(k));
        };
        auto it = std::find_if(essai.begin(), essai.end(), [&](const TCreneau& c) { return libre(c, true); });
        if (it == essai.end()) it = std::find_if(essai.begin(), essai.end(), [&](const TCreneau& c) { return libre(c, false); });
        if (it == essai.end()) throw std::runtime_error("demo base: no free place left for a lesson");
        const Cardinal k = it->Jour * heuresParJour + it->Heure;
        occupe[cleProf(s.Professeur)].insert(k);
        for (Integer cl : s.Classes) occupe[cleClasse(cl)].insert(k);
        if (s.Groupe) occupe[cleGroupe(s.Groupe)].insert(k);
        jours.insert(it->Jour);
        auto c = Nouveau(tc);
        c.NumeroMatiere = FMatieres[s.Matiere];
        c.NumeroClasse = s.Classe;
        c.NumeroGroupe = s.Groupe;
        c.Place = it->Jour * parJour + it->Heure * pph;
        c.Duree = pph;
        c.PeriodeNotation = as::TypePeriodeCours::SemaineAB;
        c.DomaineCours = domaine;
        c.StatutCours = as::TypeStatutCours::CoursNormal;
        const Cardinal n = Creer(tc, c);
        s.Cours.push_back(n);
        auto r = Nouveau(tr);
        r.NumeroCours = n;
        r.NumeroProfesseur = s.Professeur;
        Creer(tr, r);
      }
    }
  }

  void JoursFeries() {
    auto* t = X.XiJourFerie();
    for (size_t i = 0; i < FVacances.size(); ++i) {
      auto j = Nouveau(t);
      j.DateDebut = FVacances[i].first;
      j.DateFin = FVacances[i].second + platform::EncoderHeure(23, 59, 59);
      j.Libelle = FLibellesVacances[i];
      Creer(t, j);
    }
  }

  // ---- periods ----
  void Periodes() {
    // Trimesters end before Christmas and at the end of March; semesters at
    // the end of January.
    int an, mo, jo;
    platform::DecoderDate(FDebutAnnee, an, mo, jo);
    const TDateTime finT1 = FVacances[1].first - 1, finT2 = platform::EncoderDate(an + 1, 3, 31);
    const TDateTime finS1 = platform::EncoderDate(an + 1, 1, 31);
    const std::pair<TDateTime, TDateTime> bornes[] = {{FDebutAnnee, finT1}, {finT1 + 1, finT2}, {finT2 + 1, FFinAnnee},
                                                       {FDebutAnnee, finS1}, {finS1 + 1, FFinAnnee},
                                                       {FDebutAnnee, FFinAnnee}};
    auto* t = X.XiPeriodeNotation();
    for (size_t i = 0; i < FPeriodes.size(); ++i) {
      auto p = *t->Lire(FPeriodes[i]);
      p.DateDebut = bornes[i].first;
      p.DateFin = bornes[i].second;
      t->ModifierCS(FPeriodes[i], p);
    }
    for (size_t i = 0; i < 3; ++i) FTrimestres.push_back({FPeriodes[i], bornes[i].first, bornes[i].second});
    // The official periods end with the year's own, in their order: left at
    // their defaults they would end in another school year.
    for (size_t i = 0;
         i < std::size(bornes) && i < static_cast<size_t>(model::params::kNombrePeriodesNotationOfficielles); ++i)
      X.ParametresAnnee()->SetDateFinPeriodeNotationOfficielle(
          static_cast<model::params::TypePeriodeNotationOfficielle>(i), bornes[i].second);
    auto* rpc = X.XiRelationPeriodeNotationClasse();
    for (const TClasseDemo& c : FClasses)
      for (const auto& tr : FTrimestres) {
        auto r = Nouveau(rpc);
        r.NumeroClasse = c.Numero;
        r.NumeroPeriodeNotation = tr.Numero;
        r.NumeroBulletin = FBulletin;
        r.Coefficient = 256;
        Creer(rpc, r);
      }
    auto* rps = X.XiRelationPeriodeNotationService();
    auto* res = X.XiRelationEleveService();
    for (TServiceDemo& s : FServices)
      for (const auto& tr : FTrimestres) {
        auto r = Nouveau(rps);
        r.NumeroService = s.Numero;
        r.NumeroPeriodeNotation = tr.Numero;
        r.PeriodeActive = true;
        r.CoefficientService = 256;
        r.VolumeHoraire = s.Heures * PlacesParHeure();
        const Cardinal n = Creer(rps, r);
        for (Cardinal e : Suiveurs(s)) {
          auto l = Nouveau(res);
          l.NumeroEleve = e;
          l.NumeroRelationPeriodeNotationService = n;
          Creer(res, l);
        }
      }
  }
  // Every student who follows the service at some time of the year, in the
  // students' order. The students' classes are final once they are placed
  // (Eleves), before any service asks: each class's list is made once.
  const std::vector<Cardinal>& Suiveurs(const TServiceDemo& AService) const {
    if (AService.Groupe) return FMembresGroupe.at(FServiceDeGroupe.at(AService.Groupe) - FServicesDeClasse());
    if (FSuiveursDeClasse.empty())
      for (Cardinal e : FEleves) {
        std::vector<Cardinal> vues;
        for (const TypeRelationPeriode& p : FParcours.at(e))
          if (std::find(vues.begin(), vues.end(), p.Classe) == vues.end()) {
            vues.push_back(p.Classe);
            FSuiveursDeClasse[p.Classe].push_back(e);
          }
      }
    static const std::vector<Cardinal> kAucun;
    const auto c = FSuiveursDeClasse.find(AService.Classe);
    return c == FSuiveursDeClasse.end() ? kAucun : c->second;
  }
  mutable std::map<Cardinal, std::vector<Cardinal>> FSuiveursDeClasse;
  size_t FServicesDeClasse() const { return FServices.size() - FGroupes.size(); }
  bool Suit(const TServiceDemo& AService, Cardinal AEleve, TDateTime ADate) const {
    if (AService.Groupe) {
      const auto& m = FMembresGroupe.at(FServiceDeGroupe.at(AService.Groupe) - FServicesDeClasse());
      return std::find(m.begin(), m.end(), AEleve) != m.end() && Present(AEleve, ADate);
    }
    return DansClasse(AEleve, AService.Classe, ADate);
  }

  // ---- assignments and marks ----
  void Devoirs() {
    TAleaDemo a = Etape(8);
    auto* td = X.XiDevoir();
    auto* rds = X.XiRelationDevoirService();
    auto* tn = X.XiNoteDEleve();
    for (const TServiceDemo& s : FServices) {
      const std::vector<Cardinal> suiveurs = Suiveurs(s);
      for (const auto& tr : FTrimestres) {
        const int nombre = a.Entre(1, 3);
        for (int k = 0; k < nombre; ++k) {
          auto d = Nouveau(td);
          d.NumeroService = s.Numero;
          d.DateDevoir = JourDeClasseEntre(a, tr.Debut, tr.Fin);
          d.Coefficient = static_cast<core::Word>(256 * a.Entre(1, 2));
          d.Bareme = ba::ConstruireNote(20, 0);
          d.DateCreation = d.DateDevoir;
          d.DatePublication = d.DateDevoir;
          const Cardinal n = Creer(td, d);
          auto l = Nouveau(rds);
          l.NumeroDevoir = n;
          l.NumeroService = s.Numero;
          l.NumeroPeriodeNotationPrincipale = tr.Numero;
          Creer(rds, l);
          for (Cardinal e : suiveurs) {
            if (!Suit(s, e, d.DateDevoir)) continue;
            auto note = Nouveau(tn);
            note.NumeroEleve = e;
            note.NumeroDevoir = n;
            note.Note = Note(a);
            Creer(tn, note);
          }
        }
      }
    }
  }
  static ba::TypeNote Note(TAleaDemo& AAlea) {
    const int r = AAlea.Entre(1, 100);
    if (r <= 3) return ba::NoteAbsent;
    if (r == 4) return ba::NoteDispense;
    if (r == 5) return ba::NoteNonRendu;
    if (r <= 8) return ba::ConstruireNote(static_cast<Cardinal>(AAlea.Entre(0, 4)), 50 * AAlea.Entier(2));
    const Cardinal entier = static_cast<Cardinal>(AAlea.Entre(5, 19));
    return ba::ConstruireNote(entier, 25 * static_cast<Cardinal>(AAlea.Entier(4)));
  }

  // ---- homework diary ----
  void CahierDeTextes() {
    TAleaDemo a = Etape(9);
    auto* t = X.XiCahierDeTexte();
    bool dans = false;
    const Integer semaineCourante = X.ParametresAnnee()->SemaineDeLaDate(FOptions.Date, dans);
    if (!dans || semaineCourante <= 1) return;
    const char16_t* const kTitres[] = {u"Chapitre ", u"Séance ", u"Leçon "};
    for (const TServiceDemo& s : FServices)
      for (Cardinal c : s.Cours)
        for (Integer semaine = 1; semaine < semaineCourante; ++semaine) {
          if (!a.Chance(1, 4)) continue;
          auto e = Nouveau(t);
          e.Titre = a.Choisir(kTitres) + platform::U16(std::to_string(a.Entre(1, 12)));
          e.Contenu = u"Notions vues en classe.<br>Exercices à reprendre.";
          e.NumeroCategorie = a.Choisir(FCategories);
          e.NumeroCours = c;
          e.Domaine.Inclure(semaine);
          e.Publie = true;
          Creer(t, e);
        }
  }

  // ---- homework and attached links ----
  // About one diary entry in two sets work due in the following week, to
  // learn or to do; each teacher keeps one web link to online exercises,
  // which about one entry in five carries.
  void TravauxEtDocuments() {
    TAleaDemo a = Etape(72);
    // The common models under the manager's labels, made here: it makes
    // them through a service, which this program does not run. Without a
    // language module the texts are these, in the keys' order.
    static const char16_t* const kTextesModeles[] = {u"Le\u00E7on du jour", u"R\u00E9vision g\u00E9n\u00E9rale pour contr\u00F4le",
                                                     u"Chapitre", u"Exercices", u"R\u00E9daction"};
    auto* modeles = X.XiModeleTravailAFaire();
    for (size_t i = 0; i < std::size(sl::kModelesTravailAFaireIntegres); ++i) {
      const auto& m = sl::kModelesTravailAFaireIntegres[i];
      auto r = Nouveau(modeles);
      const String texte = core::Traduire(m.Cle);
      r.Libelle = texte.empty() ? String(kTextesModeles[i]) : texte;
      r.GenreTAF = m.Genre;
      Creer(modeles, r);
    }
    auto* cahiers = X.XiCahierDeTexte();
    auto* travaux = X.XiTravailAFaire();
    auto* documents = X.XiDocumentJoint();
    auto* liens = X.XiRelationDocumentJointTAF();
    std::map<Cardinal, Cardinal> professeurDuCours, documentDuProfesseur;
    for (const TServiceDemo& s : FServices)
      for (const Cardinal c : s.Cours) professeurDuCours[c] = s.Professeur;
    struct TTravailDemo {
      const char16_t* Libelle;
      sl::TypeGenreTravailAFaire Genre;
    };
    static const TTravailDemo kTravaux[] = {{u"Exercices ", sl::TypeGenreTravailAFaire::G2_AFaire},
                                            {u"Apprendre la le\u00E7on ", sl::TypeGenreTravailAFaire::G1_AApprendre},
                                            {u"Relire le chapitre ", sl::TypeGenreTravailAFaire::G1_AApprendre},
                                            {u"R\u00E9diger la fiche ", sl::TypeGenreTravailAFaire::G2_AFaire}};
    for (const Cardinal e : cahiers->NumerosArticles()) {
      const Integer semaine = core::TMethodesDomaine::ChercherLaPremiereSemaine(cahiers->Lire(e)->Domaine);
      if (a.Chance(1, 2)) {
        const TTravailDemo& modele = a.Choisir(kTravaux);
        auto t = Nouveau(travaux);
        t.Libelle = modele.Libelle + platform::U16(std::to_string(a.Entre(1, 20)));
        t.GenreTAF = modele.Genre;
        t.Date = std::min(FFinAnnee, FDebutAnnee + 7 * semaine + a.Entre(0, 4));
        t.NumeroCahierDeTexte = e;
        Creer(travaux, t);
      }
      const auto professeur = professeurDuCours.find(cahiers->Lire(e)->NumeroCours);
      if (professeur == professeurDuCours.end() || professeur->second == 0 || !a.Chance(1, 5)) continue;
      Cardinal& document = documentDuProfesseur[professeur->second];
      if (document == 0) {
        auto d = Nouveau(documents);
        d.LienExterne.NatureDocument = ms::TypeNatureLienExterne::DJ_URL;
        d.LienExterne.LibellePublie = u"Exercices en ligne";
        d.LienExterne.AdressePhysique =
            u"https://exercices.example/" + platform::U16(std::to_string(X.XiProfesseur()->NumeroEnIdent(professeur->second)));
        d.NumeroProfesseur = professeur->second;
        document = Creer(documents, d);
      }
      auto l = Nouveau(liens);
      l.NumeroDocumentJoint = document;
      l.NumeroCahierDeTexte = e;
      Creer(liens, l);
    }
  }

  // ---- guidance ----
  // An invented catalogue for the third year: four paths (two with
  // specialties, one offered by the nearby high schools, one by none), a
  // few option sets with the specialties, three high schools offering them,
  // each path linked to the third-year level with its kind of move. The
  // third-year classes' families may enter their wishes from a week before
  // the generation day to two weeks after it; about one third-year student
  // in two (and every third-year child of the demo family) already has the
  // family's two wishes of that first entry.
  void Orientations() {
    TAleaDemo a = Etape(73);
    using ms::TypeCycle;
    // The five built-in kinds under the labels their manager looks for, made
    // here as the homework models are: without a language module, these texts.
    struct TNatureDemo {
      const char16_t *Cle, *Texte;
    };
    static const TNatureDemo kNatures[] = {{u"VlqNatureApprentissage", u"Apprentissage"},
                                           {u"VlqNaturePassage", u"Passage"},
                                           {u"VlqNatureRedoublement", u"Redoublement"},
                                           {u"VlqNatureReorientation", u"R\u00E9orientation"},
                                           {u"VlqNatureVieActive", u"Vie active"}};
    auto* natures = X.XiNature();
    std::vector<Cardinal> nature;
    for (const TNatureDemo& k : kNatures) {
      auto r = Nouveau(natures);
      const String texte = core::Traduire(k.Cle);
      r.Libelle = texte.empty() || texte == k.Cle ? String(k.Texte) : texte;
      nature.push_back(Creer(natures, r));
    }
    enum { kApprentissage, kPassage, kRedoublement, kReorientation };
    auto* etablissements = X.XiEtablissement();
    static const char16_t* const kLycees[] = {u"Lyc\u00E9e des Tilleuls", u"Lyc\u00E9e professionnel du Port",
                                              u"Lyc\u00E9e Jean Perrin"};
    std::vector<Cardinal> lycees;
    for (const char16_t* nom : kLycees) {
      auto e = Nouveau(etablissements);
      e.Nom = nom;
      e.Abreviation = String(nom).substr(0, 10);
      e.NumeroRNE = CodeEtablissement(a);
      e.Academie = u"Acad\u00E9mie fictive";
      e.NumeroCoordonnees = Coordonnees(a, u"accueil", FDomaine);
      lycees.push_back(Creer(etablissements, e));
    }
    struct TOrientationDemo {
      const char16_t* Libelle;
      TypeCycle Cycle;
      int Nature;
    };
    static const TOrientationDemo kOrientations[] = {{u"2NDE GT", TypeCycle::CycleLong, kPassage},
                                                     {u"2NDE PRO", TypeCycle::CycleCourt, kReorientation},
                                                     {u"CAP", TypeCycle::CycleCourt, kApprentissage},
                                                     {u"3EME", TypeCycle::CycleIndetermine, kRedoublement}};
    auto* orientations = X.XiOrientation();
    std::vector<Cardinal> orientation;
    for (const TOrientationDemo& o : kOrientations) {
      auto r = Nouveau(orientations);
      r.Libelle = o.Libelle;
      r.Cycle = o.Cycle;
      orientation.push_back(Creer(orientations, r));
    }
    auto* options = X.XiOption();
    struct TOptionDemo {
      const char16_t *Option1, *Option2, *Option3;
    };
    static const TOptionDemo kOptions[] = {
        {u"ANGLAIS", u"ESPAGNOL", u""}, {u"ANGLAIS", u"ALLEMAND", u""}, {u"LATIN", u"", u""}};
    std::vector<Cardinal> option;
    for (const TOptionDemo& o : kOptions) {
      auto r = Nouveau(options);
      r.Option1 = o.Option1;
      r.Option2 = o.Option2;
      r.Option3 = o.Option3;
      option.push_back(Creer(options, r));
    }
    // The specialties, the options going with them and where they are taught.
    struct TSpecialiteDemo {
      size_t Orientation;
      const char16_t *Libelle, *Code;
      std::vector<size_t> Options, Lycees;
    };
    const TSpecialiteDemo kSpecialites[] = {{1, u"Commerce", u"COM", {0, 1}, {1}},
                                            {1, u"Electrotechnique", u"ELEC", {}, {1, 2}},
                                            {2, u"Cuisine", u"CUIS", {}, {1}},
                                            {2, u"Menuiserie", u"MENU", {}, {}}};
    auto* specialites = X.XiSpecialite();
    auto* specialitesOptions = X.XiRelationSpecialiteOption();
    auto* optionsLycees = X.XiRelationOptionEtablissement();
    auto* specialitesLycees = X.XiRelationSpecialiteEtablissement();
    std::map<size_t, std::vector<Cardinal>> specialitesDe;  // path index -> specialties
    for (const TSpecialiteDemo& s : kSpecialites) {
      auto r = Nouveau(specialites);
      r.Libelle = s.Libelle;
      r.NumeroOrientation = orientation[s.Orientation];
      r.CodeSpecialite = s.Code;
      const Cardinal sp = Creer(specialites, r);
      specialitesDe[s.Orientation].push_back(sp);
      for (const size_t o : s.Options) {
        auto l = Nouveau(specialitesOptions);
        l.NumeroSpecialite = sp;
        l.NumeroOption = option[o];
        const Cardinal paire = Creer(specialitesOptions, l);
        for (const size_t e : s.Lycees) {
          auto le = Nouveau(optionsLycees);
          le.NumeroRelationSpecialiteOption = paire;
          le.NumeroEtablissement = lycees[e];
          Creer(optionsLycees, le);
        }
      }
      for (const size_t e : s.Lycees) {
        auto l = Nouveau(specialitesLycees);
        l.NumeroSpecialite = sp;
        l.NumeroEtablissement = lycees[e];
        Creer(specialitesLycees, l);
      }
    }
    // The general path, without specialty, in the two general high schools.
    auto* orientationsLycees = X.XiRelationOrientationEtablissement();
    for (const size_t e : {size_t{0}, size_t{2}}) {
      auto l = Nouveau(orientationsLycees);
      l.NumeroOrientation = orientation[0];
      l.NumeroEtablissement = lycees[e];
      Creer(orientationsLycees, l);
    }
    const auto troisieme = static_cast<size_t>(std::find_if(std::begin(kNiveaux), std::end(kNiveaux),
                                                            [](const char16_t* n) { return String(n) == u"3EME"; }) -
                                               std::begin(kNiveaux));
    if (troisieme >= FNiveaux.size()) return;
    auto* niveaux = X.XiRelationOrientationNiveau();
    for (size_t o = 0; o < orientation.size(); ++o) {
      auto l = Nouveau(niveaux);
      l.NumeroNiveau = FNiveaux[troisieme];
      l.NumeroOrientation = orientation[o];
      l.NumeroNature = nature[static_cast<size_t>(kOrientations[o].Nature)];
      Creer(niveaux, l);
    }
    // The third-year classes' guidance calendar: the first entry open on the
    // generation day, the councils and the second entry after it.
    const TDateTime jour = std::floor(FOptions.Date);
    std::set<Cardinal> classesTroisieme;
    auto* classes = X.XiClasse();
    for (const TClasseDemo& c : FClasses) {
      if (static_cast<size_t>(c.Niveau) != troisieme) continue;
      classesTroisieme.insert(c.Numero);
      auto r = *classes->Lire(c.Numero);
      const TDateTime kEcarts[] = {-7, 14, 35, 56, 28, 70};  // D0 to D5
      for (int i = 1; i <= 6; ++i) r.DatesSaisieOrientations[i] = jour + kEcarts[i - 1];
      r.PublierSaisieOrientations[1] = true;
      classes->ModifierCS(c.Numero, r);
    }
    std::set<Cardinal> famille;
    const Cardinal enfantDemo = PremierEnfantDeLaFamilleDemo();
    for (const TFamille& f : FFamilles)
      if (enfantDemo && f.Enfants.front() == enfantDemo) famille.insert(f.Enfants.begin(), f.Enfants.end());
    auto* voeux = X.XiOrientationEleve();
    const auto voeu = [&](Cardinal AEleve, Cardinal ARang, size_t AOrientation) {
      auto v = Nouveau(voeux);
      v.NumeroEleve = AEleve;
      v.GenreOrientation = model::assessment::TypeGenreOrientation::CO_DemandeFamilleT2;
      v.Ordre = ARang;
      v.NumeroOrientation = orientation[AOrientation];
      const auto& sp = specialitesDe[AOrientation];
      if (!sp.empty()) {
        v.NumeroSpecialite = a.Choisir(sp);
        const auto opts = specialitesOptions->NumerosOptionsDeSpecialiteNumero(v.NumeroSpecialite);
        if (!opts.empty()) v.NumeroOption = opts[a.Entier(static_cast<Cardinal>(opts.size()))];
      } else if (AOrientation == 0 && a.Chance(1, 3)) {
        v.NumeroOption = option[2];
      }
      v.OrigineSaisie = sl::TypeOrigineSaisieOrientation::OSO_Internet;
      Creer(voeux, v);
    };
    for (const Cardinal e : FEleves) {
      const auto p = FParcours.find(e);
      if (p == FParcours.end() || !classesTroisieme.count(p->second.back().Classe)) continue;
      if (!a.Chance(1, 2) && !famille.count(e)) continue;
      const size_t premier = a.Chance(2, 3) ? 0 : 1 + a.Entier(2);
      voeu(e, 1, premier);
      voeu(e, 2, premier == 0 ? 1 + a.Entier(2) : 0);
    }
  }

  // ---- web news ----
  // Two published categories and an unpublished one; each class gets a
  // meeting notice for its families and students, every class the open day
  // for families and a yes-or-no questionnaire on the end-of-year outing
  // (for the students, which makes it the families' question), all shown
  // over the whole year; one draft stays unpublished.
  void Actualites() {
    TAleaDemo a = Etape(74);
    auto* categories = X.XiInternetCategorie();
    const auto categorie = [&](const char16_t* ANom, bool APubliee) {
      auto c = Nouveau(categories);
      c.Nom = decltype(c.Nom)(String(ANom));
      c.Publiee = APubliee;
      return Creer(categories, c);
    };
    const Cardinal vie = categorie(u"Vie de l'\u00E9tablissement", true);
    {
      // The category's picture.
      auto c = *categories->Lire(vie);
      c.NumeroFichierExterne = Document(kGenreInternetCategorie, u"vie.png", ImageDemo());
      categories->ModifierCS(vie, c);
    }
    const Cardinal sorties = categorie(u"Sorties", true);
    const Cardinal archives = categorie(u"Archives", false);
    using GP = ms::TypeGenreInternetPublic;
    auto* actualites = X.XiInternetInfosDiverses();
    auto* publics = X.XiInternetRelationActualitePublic();
    const auto actualite = [&](Cardinal ACategorie, const String& ATitre, const String& ATexte,
                               ms::TypeListeInternetPublics APublics, sl::TypeGenreReponseInternetInfosDiverses AGenre,
                               bool APubliee, const std::vector<Cardinal>& AClasses) {
      auto r = Nouveau(actualites);
      r.NumeroCategorie = ACategorie;
      r.Titre = ATitre;
      r.TexteQuestion = ATexte;
      r.Signataire = u"La direction";
      r.GenreReponse = AGenre;
      r.DateCreation = FDebutAnnee + a.Entre(0, 20);
      r.DateDePublicationDebut = FDebutAnnee;
      r.DateDePublicationFin = FFinAnnee;
      r.InfoPubliee = APubliee;
      r.ListePublics = APublics;
      const Cardinal n = Creer(actualites, r);
      Adresser(publics, &sl::TypeInternetRelationActualitePublic::NumeroInternetActualite, n, GP::InternetPublic_Classe,
               AClasses);
      return n;
    };
    using GR = sl::TypeGenreReponseInternetInfosDiverses;
    std::vector<Cardinal> toutes;
    for (const TClasseDemo& c : FClasses) toutes.push_back(c.Numero);
    for (const TClasseDemo& c : FClasses)
      actualite(vie, u"R\u00E9union parents-professeurs " + String(X.XiClasse()->Lire(c.Numero)->Nom),
                u"Les professeurs de la classe re\u00E7oivent les familles.",
                {GP::InternetPublic_Parent, GP::InternetPublic_Eleve}, GR::Aucune, true, {c.Numero});
    // The open day concerns every space, and carries its access plan.
    const Cardinal portes =
        actualite(vie, u"Portes ouvertes", u"L'\u00E9tablissement ouvre ses portes aux familles un samedi matin.",
                  {GP::InternetPublic_Parent, GP::InternetPublic_Professeur, GP::InternetPublic_Personnel,
                   GP::InternetPublic_MaitreDeStage, GP::InternetPublic_Inspecteur},
                  GR::Aucune, true, toutes);
    // The staff spaces list what is addressed to the person: every teacher,
    // the school-life office's demo account and the inspector.
    for (const auto& [genre, personnes] :
         std::vector<std::pair<GP, std::vector<Cardinal>>>{{GP::InternetPublic_Professeur, FProfesseurs},
                                                           {GP::InternetPublic_Personnel, {FPersonnels.front()}},
                                                           {GP::InternetPublic_Inspecteur, {FInspecteur}}})
      Adresser(publics, &sl::TypeInternetRelationActualitePublic::NumeroInternetActualite, portes, genre, personnes);
    // The open day's access plan.
    auto* joints = X.XiInternetRelationActualiteDocJointEtablissement();
    auto j = Nouveau(joints);
    j.NumeroDocJointEtablissement = DocumentEtablissement(u"Plan d'acc\u00E8s", u"Plan d'acces.txt",
                                                          "Entr\xC3\xA9"
                                                          "e principale rue de l'\xC3\xA9"
                                                          "cole ; parking des familles derri\xC3\xA8"
                                                          "re le gymnase.\n");
    j.NumeroInternetActualite = portes;
    Creer(joints, j);
    actualite(sorties, u"Sortie de fin d'ann\u00E9e", u"Votre enfant participera-t-il \u00E0 la sortie ?",
              {GP::InternetPublic_Eleve}, GR::OuiNon, true, toutes);
    actualite(archives, u"Brouillon", u"", {GP::InternetPublic_Parent}, GR::Aucune, false, toutes);
  }

  // ---- school life: absences, lateness, exemptions ----
  // Stages 10 to 12; the later school-life stages draw from their own.
  void VieScolaire() {
    MotifsAbsences();
    Absences();
    Retards();
    Dispenses();
    PassagesInfirmerie();
  }

  // The example reasons an empty table would receive, and a few lateness
  // reasons: written here, the generator runs no service.
  void MotifsAbsences() {
    auto* t = X.XiMotifAbsenceEleve();
    for (const auto& exemple : formats::product::MotifsAbsenceEleveExemples()) {
      auto m = exemple;
      FMotifsAbsence.push_back(Creer(t, m));
    }
    struct TMotifRetard {
      const char16_t *Code, *Libelle;
      ms::TColor Couleur;
    };
    static const TMotifRetard kMotifsRetard[] = {{u"TR", u"PROBLEME DE TRANSPORT", 65535},
                                                 {u"PR", u"PROBLEME DE REVEIL", 16711680},
                                                 {u"RM", u"RDV MEDICAL EXTERIEUR", 8388608},
                                                 {u"DI", u"DIVERS", 16711935},
                                                 {u"SE", u"SANS EXCUSES", 16776960}};
    auto* tr = X.XiMotifRetard();
    for (const TMotifRetard& e : kMotifsRetard) {
      auto m = Nouveau(tr);
      m.Code = e.Code;
      m.Libelle = e.Libelle;
      m.Couleur = e.Couleur;
      FMotifsRetard.push_back(Creer(tr, m));
    }
  }

  // The grid's day: its first annual place; lessons before and after lunch
  // (hour 4), none on Wednesday afternoon.
  Cardinal PremierePlaceDuJour(TDateTime ADate) const {
    return static_cast<Cardinal>(std::max<Integer>(0, X.RequetesPlaces()->DateEnPlaceAnnuelle(ADate)));
  }
  static bool ApresMidiLibre(TDateTime ADate) { return platform::JourDeLaSemaine(ADate) == 4; }
  // The school days before the generation day.
  std::vector<TDateTime> JoursPasses() const {
    std::vector<TDateTime> r;
    for (TDateTime d = FDebutAnnee; d < FOptions.Date && d <= FFinAnnee; d += 1)
      if (JourDeClasse(d)) r.push_back(d);
    return r;
  }

  // About two students in three missed some lessons: half a day, an hour or
  // two, or whole days, never twice on one day; most have a reason, whose
  // flags they take. One student may be away since this morning, the
  // absence still open.
  void Absences() {
    TAleaDemo a = Etape(10);
    const std::vector<TDateTime> jours = JoursPasses();
    const Cardinal pph = PlacesParHeure(), heures = HeuresParJour();
    auto* t = X.XiAbsenceEleve();
    auto* motifs = X.XiMotifAbsenceEleve();
    for (Cardinal e : FEleves) {
      if (jours.empty() || !a.Chance(2, 3)) continue;
      std::set<size_t> pris;
      const int nombre = a.Entre(1, 4);
      for (int k = 0; k < nombre; ++k) {
        const size_t i = static_cast<size_t>(a.Entier(jours.size()));
        const int genre = a.Entre(1, 4);  // 1, 2: half a day; 3: an hour or two; 4: whole days
        const size_t nbJours = genre == 4 ? static_cast<size_t>(a.Entre(1, 3)) : 1;
        if (i + nbJours > jours.size()) continue;
        bool libre = true;
        for (size_t j = i; j < i + nbJours; ++j) libre = libre && !pris.count(j) && Present(e, jours[j]);
        if (!libre) continue;
        const Cardinal jour = PremierePlaceDuJour(jours[i]);
        const bool apresMidi = heures > 5 && !ApresMidiLibre(jours[i]) && a.Chance(1, 2);
        const Cardinal premiereHeure = apresMidi ? 5 : 0, derniereHeure = apresMidi ? heures : 4;
        auto r = Nouveau(t);
        r.NumeroEleve = e;
        if (genre <= 2) {
          r.PlaceDebut = jour + premiereHeure * pph;
          r.PlaceFin = jour + derniereHeure * pph - 1;
          r.DemiJourneesBulletin = 1;
        } else if (genre == 3) {
          const Cardinal duree = std::min<Cardinal>(static_cast<Cardinal>(a.Entre(1, 2)), derniereHeure - premiereHeure);
          const Cardinal h = premiereHeure + static_cast<Cardinal>(a.Entier(derniereHeure - premiereHeure - duree + 1));
          r.PlaceDebut = jour + h * pph;
          r.PlaceFin = jour + (h + duree) * pph - 1;
          r.DemiJourneesBulletin = 1;
        } else {
          r.PlaceDebut = jour;
          r.PlaceFin = PremierePlaceDuJour(jours[i + nbJours - 1]) + heures * pph - 1;
          r.DemiJourneesBulletin = static_cast<Cardinal>(2 * nbJours);
        }
        if (a.Chance(4, 5)) {
          r.NumeroMotif = a.Choisir(FMotifsAbsence);
          const auto& m = *motifs->Lire(r.NumeroMotif);
          r.CauseSante = m.Sante;
          r.MotifRecevable = m.Recevable;
          r.HorsEtablissement = m.HorsEtablissement;
          if (m.Dispense) r.DemiJourneesBulletin = 0;
          r.Reglee = a.Chance(2, 3);
        }
        for (size_t j = i; j < i + nbJours; ++j) pris.insert(j);
        FAbsences[e].push_back({r.PlaceDebut, r.PlaceFin});
        Creer(t, r);
      }
    }
    if (!JourDeClasse(FOptions.Date)) return;
    std::vector<Cardinal> presents;
    for (Cardinal e : FEleves)
      if (Present(e, FOptions.Date)) presents.push_back(e);
    if (presents.empty()) return;
    auto r = Nouveau(t);
    r.NumeroEleve = a.Choisir(presents);
    r.PlaceDebut = PremierePlaceDuJour(FOptions.Date);
    r.PlaceFin = sl::kPlaceFinAbsenceOuverte;
    r.DemiJourneesBulletin = 1;
    FAbsences[r.NumeroEleve].push_back({r.PlaceDebut, r.PlaceFin});
    Creer(t, r);
  }
  bool EstAbsent(Cardinal AEleve, Cardinal APlace) const {
    const auto it = FAbsences.find(AEleve);
    if (it == FAbsences.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const auto& s) { return s.first <= APlace && APlace <= s.second; });
  }

  // About one student in three came late once to three times, at the first
  // lesson of a morning or an afternoon, never while absent.
  void Retards() {
    TAleaDemo a = Etape(11);
    const std::vector<TDateTime> jours = JoursPasses();
    const Cardinal pph = PlacesParHeure(), heures = HeuresParJour();
    auto* t = X.XiRetard();
    for (Cardinal e : FEleves) {
      if (jours.empty() || !a.Chance(1, 3)) continue;
      std::set<Cardinal> places;
      const int nombre = a.Entre(1, 3);
      for (int k = 0; k < nombre; ++k) {
        const TDateTime jour = a.Choisir(jours);
        const bool apresMidi = heures > 5 && !ApresMidiLibre(jour) && a.Chance(1, 3);
        const Cardinal place = PremierePlaceDuJour(jour) + (apresMidi ? 5 * pph : 0);
        if (!Present(e, jour) || EstAbsent(e, place) || !places.insert(place).second) continue;
        auto r = Nouveau(t);
        r.NumeroEleve = e;
        r.Place = place;
        r.Duree = static_cast<Cardinal>(5 * a.Entre(1, 5));
        if (a.Chance(3, 5)) {
          r.NumeroMotif = a.Choisir(FMotifsRetard);
          r.Regle = a.Chance(1, 2);
        }
        Creer(t, r);
      }
    }
  }

  // A few students are exempted from sport, for some weeks or the year.
  void Dispenses() {
    TAleaDemo a = Etape(12);
    const auto eps = std::find_if(std::begin(kMatieres), std::end(kMatieres),
                                  [](const TMatiereDemo& m) { return String(m.Code) == u"EPS"; });
    if (eps == std::end(kMatieres)) return;
    const Cardinal matiere = FMatieres[static_cast<size_t>(eps - std::begin(kMatieres))];
    auto* t = X.XiDispense();
    for (Cardinal e : FEleves) {
      if (!a.Chance(1, 15)) continue;
      auto d = Nouveau(t);
      d.NumeroEleve = e;
      d.NumeroMatiere = matiere;
      if (a.Chance(1, 5)) {
        d.DateDebut = FDebutAnnee;
        d.DateFin = FFinAnnee;
        d.Commentaire = u"Inaptitude totale";
      } else {
        d.DateDebut = JourDeClasseEntre(a, FDebutAnnee, FFinAnnee);
        d.DateFin = d.DateDebut + 7 * a.Entre(1, 4) - 3;
        d.Commentaire = u"Certificat médical";
      }
      Creer(t, d);
    }
  }

  // One to three visits to the infirmary per class, on past school days
  // between 8 and 16 o'clock, each back within the hour; some students are
  // accompanied by a classmate. The seven built-in symptoms are made under
  // their managers' labels and a few acts: written here, the generator runs
  // no service.
  void PassagesInfirmerie() {
    TAleaDemo a = Etape(13);
    using T = sl::TypeTypeInterventionInfirmerie;
    using I = sl::TypeIssueInterventionInfirmerie;
    std::vector<Cardinal> symptomes, actes;
    auto* ts = X.XiSymptomeMedical();
    for (const char16_t* cle : sl::kClesSymptomesMedicauxPreExistants) {
      auto s = Nouveau(ts);
      s.Libelle = core::Traduire(cle);
      symptomes.push_back(Creer(ts, s));
    }
    auto* ta = X.XiActeMedical();
    for (const char16_t* libelle : {u"Soins", u"Repos", u"Appel des parents", u"Prise de temp\u00E9rature"}) {
      auto r = Nouveau(ta);
      r.Libelle = libelle;
      actes.push_back(Creer(ta, r));
    }
    static const char16_t* const kCommentaires[] = {u"", u"Chute dans la cour", u"Malaise en cours",
                                                    u"Douleur depuis le matin"};
    const std::vector<TDateTime> jours = JoursPasses();
    if (jours.empty()) return;
    auto* t = X.XiPassageInfirmerie();
    for (const TClasseDemo& c : FClasses) {
      if (c.Eleves.empty()) continue;
      // A draw of a student gone or of a taken departure is drawn again.
      const int nombre = a.Entre(1, 3);
      for (int faits = 0, essais = 0; faits < nombre && essais < 10 * nombre; ++essais) {
        const Cardinal e = a.Choisir(c.Eleves);
        const TDateTime jour = a.Choisir(jours);
        const TDateTime depart = jour + platform::EncoderHeure(a.Entre(8, 15), 5 * a.Entre(0, 11), 0, 0);
        if (!Present(e, jour) || t->NumeroArticleDEleveEtHeureDepart(e, depart) != 0) continue;
        auto p = Nouveau(t);
        p.NumeroEleve = e;
        p.HeureDepart = depart;
        p.HeureRetour = depart + platform::EncoderHeure(0, 5 * a.Entre(2, 12), 0, 0);
        const Cardinal compagnon = a.Choisir(c.Eleves);
        if (compagnon != e && Present(compagnon, jour) && a.Chance(1, 3)) p.NumeroAccompagnateur = compagnon;
        p.Commentaire = a.Choisir(kCommentaires);
        p.HorsCours = a.Chance(1, 4);
        p.NumeroSymptomeMedical = a.Choisir(symptomes);
        if (a.Chance(3, 4)) p.NumeroActeMedical = a.Choisir(actes);
        p.TypeIntervention = static_cast<T>(a.Entre(1, 3));
        p.IssueIntervention = a.Chance(4, 5) ? I::III_RetourClasse : a.Chance(1, 2) ? I::III_RetourDomicile
                                                                                  : I::III_Hospitalisation;
        Creer(t, p);
        ++faits;
      }
    }
  }

  // ---- regimes and meal absences ----
  // Day pupils, half-boarders (the midday meal on Monday, Tuesday, Thursday
  // and Friday) and a few boarders (also the evening meal from Monday to
  // Thursday), as the canteen's checks read them: the current year's regime
  // and the weekly one.
  void Regimes() {
    TAleaDemo a = Etape(40);
    using G = model::params::TypeGenreRepasEleve;
    auto* t = X.XiRegimeEleve();
    const auto regime = [&](const char16_t* ALibelle, ms::TypeRepasEleve ARepas, bool AInternat) {
      auto r = Nouveau(t);
      r.LibelleCourt = ALibelle;
      r.LibelleLong = ALibelle;
      r.GenreRegime = ARepas;
      r.Internat = AInternat;
      return Creer(t, r);
    };
    const Cardinal externe = regime(u"EXTERNE", {}, false);
    const Cardinal demiPension = regime(u"DEMI-PENSIONNAIRE", {G::RepasMidi}, false);
    const Cardinal internat = regime(u"INTERNE", {G::RepasMidi, G::RepasSoir}, true);
    as::TypeRegimeHebdomadaire semaineDemiPension{}, semaineInternat{};
    for (TDateTime d = FDebutAnnee; d < FDebutAnnee + 7; d += 1) {
      const int jour = platform::JourDeLaSemaine(d);  // 2 Monday .. 6 Friday
      const Integer hebdo = X.ParametresGrille()->DateEnJourHebdo(d);
      if (hebdo < 0 || hebdo >= 7) continue;
      const size_t h = static_cast<size_t>(hebdo);
      if (MangeLeMidi(d)) {
        semaineDemiPension[h].Inclure(G::RepasMidi);
        semaineInternat[h].Inclure(G::RepasMidi);
      }
      if (jour >= 2 && jour <= 5) semaineInternat[h].Inclure(G::RepasSoir);
    }
    auto* te = X.XiEleve();
    for (Cardinal e : FEleves) {
      const int r = a.Entre(1, 20);
      auto eleve = *te->Lire(e);
      auto& annee = eleve.InfoAnnees[as::TypeGenreAnnee::IA_Encours];
      if (r == 1) {
        annee.NumeroRegime = internat;
        eleve.RegimeHebdomadaire = semaineInternat;
      } else if (r <= 12) {
        annee.NumeroRegime = demiPension;
        eleve.RegimeHebdomadaire = semaineDemiPension;
        FDemiPensionnaires.push_back(e);
      } else {
        annee.NumeroRegime = externe;
      }
      te->ModifierCS(e, eleve);
    }
  }
  static bool MangeLeMidi(TDateTime ADate) {
    const int j = platform::JourDeLaSemaine(ADate);
    return j == 2 || j == 3 || j == 5 || j == 6;
  }

  // A third of the half-boarders miss a lunch or a few, on days they eat at
  // school: announced for the days to come, observed (and for some
  // validated and settled) for the days gone.
  void AbsencesRepas() {
    TAleaDemo a = Etape(41);
    using E = ms::TypeEtatAbsenceRepas;
    auto* t = X.XiAbsenceRepas();
    const TDateTime fin = std::min(FFinAnnee, FOptions.Date + 7);
    for (Cardinal e : FDemiPensionnaires) {
      if (!a.Chance(1, 3)) continue;
      std::set<TDateTime> jours;
      for (int k = a.Entre(1, 3); k > 0; --k) {
        const TDateTime jour = JourDeClasseEntre(a, FDebutAnnee, fin);
        if (!MangeLeMidi(jour) || !JourDeClasse(jour) || !Present(e, jour) || !jours.insert(jour).second) continue;
        auto r = Nouveau(t);
        r.NumeroEleve = e;
        r.DateRepas = jour;
        auto& midi = r.GenreAbsenceRepas[model::params::TypeGenreRepasEleve::RepasMidi];
        if (jour > FOptions.Date || a.Chance(1, 3)) midi.Inclure(E::EAR_Prevue);
        if (jour <= FOptions.Date) {
          midi.Inclure(E::EAR_Effective);
          if (a.Chance(1, 2)) midi.Inclure(E::EAR_Validee);
          r.Reglee = midi.Contient(E::EAR_Validee);
        }
        Creer(t, r);
      }
    }
  }

  // ---- follow-ups and contacts ----
  // The person of the family spoken to: the student's first guardian.
  String Interlocuteur(Cardinal AEleve) const {
    for (Cardinal r : X.XiRelationEleveResponsable()->NumerosResponsablesDEleveNumero(AEleve))
      if (const auto* p = X.XiResponsable()->Lire(r)) return p->Prenoms + u" " + p->Nom;
    return {};
  }

  // One follow-up per absence and per lateness: sent by a staff member on
  // the day, by one of the sending media; half of those already sent got
  // their answer the next day, by an answering medium.
  void SuivisAbsencesRetards() {
    TAleaDemo a = Etape(42);
    using G = sl::TypeGenreSuivi;
    static const char16_t* const kCommentaires[] = {u"Famille prévenue", u"Justificatif demandé",
                                                    u"Message laissé", u"Relance"};
    auto* t = X.XiSuiviAbsenceRetard();
    const auto* places = X.RequetesPlaces();
    const auto suivre = [&](G AGenre, Cardinal AElement, Cardinal AEleve, Cardinal APlace) {
      const TDateTime jour = std::floor(places->PlaceAnnuelleEnDate(APlace));
      const String interlocuteur = Interlocuteur(AEleve);
      auto s = Nouveau(t);
      s.GenreSuivi = AGenre;
      s.NumeroElement = AElement;
      s.Envoi = {a.Choisir(FMediasEnvoi), a.Choisir(FPersonnels), jour + platform::EncoderHeure(a.Entre(8, 17), 0, 0),
                 interlocuteur};
      if (jour + 1 <= FOptions.Date && a.Chance(1, 2))
        s.Reponse = {a.Choisir(FMediasReponse), a.Choisir(FPersonnels), jour + 1 + platform::EncoderHeure(9, 0, 0),
                     interlocuteur};
      s.Commentaire = a.Choisir(kCommentaires);
      s.PublicationWeb = a.Chance(1, 2);
      Creer(t, s);
    };
    auto* absences = X.XiAbsenceEleve();
    for (Cardinal n : absences->NumerosArticles()) {
      const auto& r = *absences->Lire(n);
      suivre(G::SuiviAbsence, n, r.NumeroEleve, r.PlaceDebut);
    }
    auto* retards = X.XiRetard();
    for (Cardinal n : retards->NumerosArticles()) {
      const auto& r = *retards->Lire(n);
      suivre(G::SuiviRetard, n, r.NumeroEleve, r.Place);
    }
  }

  // An eighth of the students' families were contacted once or twice this
  // year, the contacts taking the twelve media in turn.
  void Communications() {
    TAleaDemo a = Etape(43);
    static const char16_t* const kObjets[] = {u"Comportement en classe", u"Résultats du trimestre",
                                              u"Orientation", u"Assiduité"};
    std::vector<Cardinal> medias = FMediasEnvoi;
    medias.insert(medias.end(), FMediasReponse.begin(), FMediasReponse.end());
    auto* t = X.XiCommunication();
    const TDateTime fin = std::max(FDebutAnnee, std::min(FFinAnnee, FOptions.Date));
    size_t suivant = 0;
    for (Cardinal e : FEleves) {
      if (!a.Chance(1, 8)) continue;
      for (int k = a.Entre(1, 2); k > 0; --k) {
        auto c = Nouveau(t);
        c.NumeroEleve = e;
        c.Date = JourDeClasseEntre(a, FDebutAnnee, fin) + platform::EncoderHeure(a.Entre(8, 17), 30, 0);
        c.NumeroMedia = medias[suivant++ % medias.size()];
        c.NumeroPersonnel = a.Choisir(FPersonnels);
        c.Interlocuteur = Interlocuteur(e);
        c.Commentaire = a.Choisir(kObjets);
        c.PublicationWeb = a.Chance(1, 3);
        Creer(t, c);
      }
    }
  }

  // ---- discipline: punishments, sanctions and their files ----
  // Stages 44 to 46. About one student in six was punished: a detention on
  // Saturday mornings (one in four held on three Saturdays, a few sessions
  // postponed a week) or an exclusion from a lesson; a few warnings and one
  // temporary exclusion; a file for each punishment whose motive requires
  // one, the punishment its element (and the temporary exclusion, given for
  // the first file's motive, an element of that file).
  void Discipline() {
    ListesDiscipline();
    Punitions();
    Sanctions();
    DossiersDisciplinaires();
  }

  // The behaviour motives and three school-life places an empty table
  // receives, and the built-in kinds under their managers' labels: written
  // here, the generator runs no service.
  void ListesDiscipline() {
    using O = ms::TypeOrigineCreationObjetDossier;
    auto* objets = X.XiObjetDossier();
    for (const O o : {O::OCOD_Expl_Comportement_ViolencePhysique, O::OCOD_Expl_Comportement_Insulte,
                      O::OCOD_Expl_Comportement_Degradation, O::OCOD_Expl_Comportement_Incivisme,
                      O::OCOD_Expl_Comportement_Dissipation}) {
      const ms::TypeObjetDossierInitial i = ms::ObjetDossierInitial(o);
      auto r = Nouveau(objets);
      r.OrigineCreation = o;
      r.GenreCategorieDossier = i.GenreCategorieDossier;
      r.Libelle = i.Libelle;
      r.DossierObligatoire = i.DossierObligatoire;
      r.Couleur = i.Couleur;
      FMotifsDiscipline.push_back(Creer(objets, r));
    }
    using L = ms::TypeOrigineCreationLieuDossier;
    auto* lieux = X.XiLieuDossier();
    for (const L o : {L::OCLD_Expl_VieScolaire_SalleRetenue, L::OCLD_Expl_VieScolaire_CoursRecreation,
                      L::OCLD_Expl_VieScolaire_SalleClasse}) {
      const ms::TypeLieuDossierExemple e = ms::LieuDossierExemple(o);
      auto r = Nouveau(lieux);
      r.OrigineCreation = o;
      r.GenreLieu = e.GenreLieu;
      r.Nom = e.Nom;
      FLieuxDiscipline.push_back(Creer(lieux, r));
    }
    auto* np = X.XiNaturePunition();
    for (const auto& k : formats::product::NaturesPunitionPreExistantes()) {
      auto r = Nouveau(np);
      r.Libelle = k.Libelle;
      r.GenrePunition = static_cast<sl::TypeGenrePunition>(k.Genre);
      FNaturesPunition.push_back(Creer(np, r));
    }
    auto* ns = X.XiNatureSanction();
    for (const auto& k : formats::product::NaturesSanctionPreExistantes()) {
      auto r = Nouveau(ns);
      r.Libelle = k.Libelle;
      r.GenreSanction = static_cast<sl::TypeGenreSanction>(k.Genre);
      FNaturesSanction.push_back(Creer(ns, r));
    }
  }
  Cardinal NaturePunition(sl::TypeGenrePunition AGenre) const { return FNaturesPunition[static_cast<size_t>(AGenre)]; }
  Cardinal NatureSanction(sl::TypeGenreSanction AGenre) const {
    auto* t = X.XiNatureSanction();
    for (const Cardinal n : FNaturesSanction)
      if (t->Lire(n)->GenreSanction == AGenre) return n;
    return 0;
  }

  // The first punished student's detention is held on three Saturdays,
  // none postponed: the detentions always have one such.
  void Punitions() {
    TAleaDemo a = Etape(44);
    using G = sl::TypeGenrePunition;
    static const char16_t* const kCirconstances[] = {u"En classe", u"Dans la cour", u"Au self",
                                                     u"Pendant l'interclasse"};
    static const char16_t* const kTravaux[] = {u"Exercices de grammaire", u"Recopier le règlement intérieur",
                                               u"Rédaction : le respect", u"Exercices de calcul"};
    const std::vector<TDateTime> jours = JoursPasses();
    if (jours.empty()) return;
    const Cardinal pph = PlacesParHeure(), matin = std::min<Cardinal>(4, HeuresParJour());
    auto* t = X.XiPunition();
    for (const Cardinal e : FEleves) {
      if (!a.Chance(1, 6)) continue;
      const bool premiere = t->NombreArticles() == 0;
      const TDateTime jour = a.Choisir(jours);
      auto p = Nouveau(t);
      p.NumeroEleve = e;
      p.DateDemande = jour + platform::EncoderHeure(a.Entre(8, 16), 0, 0);
      p.NumeroObjetDossier = a.Choisir(FMotifsDiscipline);
      p.Circonstance = a.Choisir(kCirconstances);
      if (!premiere && a.Chance(1, 3)) {
        p.NumeroNaturePunition = NaturePunition(G::GP_ExclusionCours);
        p.NumeroProfesseurDemandeur = a.Choisir(FProfesseurs);
        p.NumeroMatiere = a.Choisir(FMatieres);
        p.PlaceExclusion = PremierePlaceDuJour(jour) + static_cast<Cardinal>(a.Entier(matin)) * pph;
        p.DureePunition = pph;
        Creer(t, p);
        continue;
      }
      p.NumeroNaturePunition = NaturePunition(G::GP_Retenues);
      if (a.Chance(1, 2))
        p.NumeroProfesseurDemandeur = a.Choisir(FProfesseurs);
      else
        p.NumeroPersonnelDemandeur = a.Choisir(FPersonnels);
      p.CommentaireDemande = a.Choisir(kTravaux);
      p.RetenueMultiple = premiere || a.Chance(1, 4);
      const Cardinal n = Creer(t, p);
      const TDateTime samedi = jour + (7 - platform::JourDeLaSemaine(jour));
      for (int k = 0; k < (p.RetenueMultiple ? 3 : 1); ++k) Seance(a, n, samedi + 7 * k, !premiere);
    }
  }

  // A two-hour session at 8 or 9 o'clock in the detention room, watched by
  // a teacher or a staff member; held (or missed) when past, or postponed a
  // week to another staff member.
  void Seance(TAleaDemo& AAlea, Cardinal APunition, TDateTime ADate, bool AReportable) {
    using E = sl::TypeEtatPunition;
    auto* t = X.XiProgrammationPunition();
    auto s = Nouveau(t);
    s.NumeroPunition = APunition;
    s.DateExecution = ADate;
    s.PlaceExecution = 1 + static_cast<Cardinal>(AAlea.Entier(2)) * PlacesParHeure();
    s.DureeExecution = core::TypeDuree::DepuisReel(2.0 / 24);
    s.NumeroLieuDossier = FLieuxDiscipline[0];
    if (AAlea.Chance(1, 2))
      s.NumeroProfesseurSurveillant = AAlea.Choisir(FProfesseurs);
    else
      s.NumeroPersonnelSurveillant = AAlea.Choisir(FPersonnels);
    if (AReportable && AAlea.Chance(1, 8)) {
      auto* reports = X.XiReportPunition();
      auto r = Nouveau(reports);
      r.DateReport = ADate + 7;
      r.PlaceReport = s.PlaceExecution;
      r.NumeroLieuDossier = FLieuxDiscipline[0];
      r.NumeroPersonnelSurveillant = AAlea.Choisir(FPersonnels);
      if (r.DateReport < FOptions.Date) r.Etat = E::EP_Effectuee;
      s.NumeroReportPunition = Creer(reports, r);
      s.Etat = E::EP_NonEffectuee;
    } else if (ADate < FOptions.Date) {
      s.Etat = AAlea.Chance(9, 10) ? E::EP_Effectuee : E::EP_NonEffectuee;
      if (s.Etat == E::EP_Effectuee) s.DateRealisation = ADate;
    }
    Creer(t, s);
  }

  // One student in twenty had a warning, asked by a staff member; the
  // student of the first file was excluded for three days from the next
  // Monday.
  void Sanctions() {
    TAleaDemo a = Etape(45);
    using G = sl::TypeGenreSanction;
    const std::vector<TDateTime> jours = JoursPasses();
    if (jours.empty()) return;
    auto* t = X.XiSanction();
    for (const Cardinal e : FEleves) {
      if (!a.Chance(1, 20)) continue;
      auto s = Nouveau(t);
      s.NumeroEleve = e;
      s.NumeroNatureSanction = NatureSanction(G::GS_Avertissement);
      s.NumeroObjetDossier = a.Choisir(FMotifsDiscipline);
      s.NumeroPersonnel = a.Choisir(FPersonnels);
      s.DateDemande = a.Choisir(jours);
      s.DateDebut = s.DateFin = s.DateDemande;
      s.Commentaire = u"Avertissement de conduite";
      Creer(t, s);
    }
    const Cardinal premiere = PremierePunitionADossier();
    if (premiere == 0) return;
    const auto& p = *X.XiPunition()->Lire(premiere);
    const TDateTime jour = std::floor(p.DateDemande);
    auto s = Nouveau(t);
    s.NumeroEleve = p.NumeroEleve;
    s.NumeroNatureSanction = NatureSanction(G::GS_ExclusionTemporaire);
    s.NumeroObjetDossier = p.NumeroObjetDossier;
    s.NumeroPersonnel = FPersonnels.front();
    s.DateDemande = jour;
    s.DateDebut = jour + (9 - platform::JourDeLaSemaine(jour)) % 7;
    if (s.DateDebut == jour) s.DateDebut += 7;
    s.DateFin = s.DateDebut + 2;
    s.Duree = 3;
    s.GenreDuree = sl::TypeGenreDureeSanction::DS_Jour;
    s.DemiJourneeDebut = model::params::TypeDemiJournee::Matin;
    s.Commentaire = u"Exclusion temporaire de trois jours";
    FExclusionTemporaire = Creer(t, s);
  }
  // The first punishment whose motive requires a file; 0 when none.
  Cardinal PremierePunitionADossier() const {
    auto* t = X.XiPunition();
    for (const Cardinal n : t->NumerosArticles())
      if (X.XiObjetDossier()->Get(t->Lire(n)->NumeroObjetDossier).DossierObligatoire) return n;
    return 0;
  }

  // A behaviour file, the day of the request, with the punishment as its
  // element: in charge a staff member, at a place of school life.
  void DossiersDisciplinaires() {
    TAleaDemo a = Etape(46);
    using G = sl::TypeGenreElementDossier;
    auto* t = X.XiDossier();
    auto* elements = X.XiElementDossier();
    const auto attacher = [&](Cardinal ADossier, G AGenre, Cardinal ANumero) {
      auto e = Nouveau(elements);
      e.NumeroDossier = ADossier;
      e.GenreElement = AGenre;
      e.NumeroElement = ANumero;
      e.PublicationWeb = true;
      Creer(elements, e);
    };
    auto* punitions = X.XiPunition();
    const Cardinal exclue = FExclusionTemporaire ? PremierePunitionADossier() : 0;
    for (const Cardinal n : punitions->NumerosArticles()) {
      const auto& p = *punitions->Lire(n);
      const auto& motif = X.XiObjetDossier()->Get(p.NumeroObjetDossier);
      if (!motif.DossierObligatoire) continue;
      auto d = Nouveau(t);
      d.GenreCategorieDossier = motif.GenreCategorieDossier;
      d.NumeroEleve = p.NumeroEleve;
      d.NumeroObjetDossier = p.NumeroObjetDossier;
      d.NumeroPersonnel = a.Choisir(FPersonnels);
      d.NumeroLieuDossier = a.Choisir(FLieuxDiscipline);
      d.DateDossier = std::floor(p.DateDemande);
      d.Commentaire = p.Circonstance;
      d.PublicationWeb = a.Chance(1, 2);
      const Cardinal dossier = Creer(t, d);
      attacher(dossier, G::GE_Punition, n);
      if (n == exclue) attacher(dossier, G::GE_Sanction, FExclusionTemporaire);
    }
  }

  // ---- sent letters and text messages ----
  // Stage 84, as the school-life office sends them: for each behaviour file,
  // a letter to the student's first guardian, kept as a contact of the
  // file; a text message to the guardian of one absent student in three; a
  // letter and a text message to one student in thirty; a text message to
  // every staff member and a letter to the first. Each letter holds its
  // document, a small PDF.
  void CourriersEtSMS() {
    TAleaDemo a = Etape(84);
    using GIM = ms::TypeGenreIndividuMessage;
    using CM = ms::TypeCategorieMessage;
    using G = sl::TypeGenreElementDossier;
    const Cardinal courrier = FMediasEnvoi.size() > 1 ? FMediasEnvoi[1] : 0;  // in the order of kClesMedias
    std::map<Cardinal, String> classes;                                       // student -> class name
    for (const TClasseDemo& c : FClasses)
      for (const Cardinal e : c.Eleves) classes[e] = X.XiClasse()->Lire(c.Numero)->Nom.VersChaine();
    const auto eleve = [&](Cardinal e) {
      const auto& l = *X.XiEleve()->Lire(e);
      return l.Nom + u" " + l.Prenom;
    };
    const auto responsable = [&](Cardinal e) -> std::pair<Cardinal, String> {
      for (const Cardinal r : X.XiRelationEleveResponsable()->NumerosResponsablesDEleveNumero(e))
        if (const auto* p = X.XiResponsable()->Lire(r)) return {r, p->Nom + u" " + p->Prenoms};
      return {0, String()};
    };
    const auto personnel = [&](Cardinal p) {
      const auto& l = *X.XiPersonnel()->Lire(p);
      return l.Nom + u" " + l.Prenom;
    };
    struct TPersonne {
      GIM Genre;
      Cardinal Numero;
      String Nom, Classe;
    };
    const auto personneEleve = [&](Cardinal e) { return TPersonne{GIM::GIM_Eleve, e, eleve(e), classes[e]}; };
    const TDateTime fin = std::max(FDebutAnnee, std::min(FFinAnnee, FOptions.Date));
    auto* lettres = X.XiLettreEnvoyee();
    const auto lettre = [&](const TPersonne& ADestinataire, const TPersonne& ACible, CM ACategorie,
                            const String& ALibelle, TDateTime ADate) {
      auto l = Nouveau(lettres);
      l._GenreDestinataire = static_cast<Integer>(ADestinataire.Genre);
      l.NumeroDestinataire = ADestinataire.Numero;
      l.NomDestinataire = ADestinataire.Nom;
      l._GenreCible = static_cast<Integer>(ACible.Genre);
      l.NumeroCible = ACible.Numero;
      l.NomCible = ACible.Nom;
      l.NomClasseCible = ACible.Classe;
      l._Categorie = static_cast<Integer>(ACategorie);
      l.DateEnvoi = ADate;
      l.LibelleLettreType = ALibelle;
      l.ProduitEnvoyeur = objectdb::TypeProduitQuorvel::Tzq_VELMARE;
      const String chemin = u"lettre-" + platform::U16(std::to_string(lettres->CompteurIdent() + 1)) + u".pdf";
      l.NumeroFichierExterne =
          Document(kGenreFichierLettreEnvoyee, chemin, "%PDF-1.4\n% " + platform::U8(ALibelle) + "\n%%EOF\n");
      return Creer(lettres, l);
    };
    auto* sms = X.XiSMSEnvoye();
    const auto texto = [&](const TPersonne& ADestinataire, const TPersonne& ACible, const String& ATexte,
                           TDateTime ADate) {
      auto s = Nouveau(sms);
      s.JQSMID = u"DEMO" + platform::U16(std::to_string(sms->CompteurIdent() + 1));
      s.DateEnvoi = ADate;
      s._GenreDestinataire = static_cast<Integer>(ADestinataire.Genre);
      s.NumeroDestinataire = ADestinataire.Numero;
      s.NomDestinataire = ADestinataire.Nom;
      s.TelDestinataire = u"06" + platform::U16(std::to_string(a.Entre(10000000, 99999999)));
      s._GenreCible = static_cast<Integer>(ACible.Genre);
      s.NumeroCible = ACible.Numero;
      s.NomCible = ACible.Nom;
      s.NomClasseCible = ACible.Classe;
      s.Texte = ATexte;
      s.Cout = 0.07;
      s.ProduitEnvoyeur = objectdb::TypeProduitQuorvel::Tzq_VELMARE;
      Creer(sms, s);
    };
    const auto heure = [&](TDateTime AJour) { return AJour + platform::EncoderHeure(a.Entre(9, 17), 0, 0); };

    // The letter of a behaviour file, and its contact in the file.
    auto* communications = X.XiCommunication();
    auto* elements = X.XiElementDossier();
    for (const Cardinal d : X.XiDossier()->NumerosArticles()) {
      const auto dossier = *X.XiDossier()->Lire(d);
      const auto [r, nom] = responsable(dossier.NumeroEleve);
      if (r == 0) continue;
      const TDateTime date = heure(dossier.DateDossier);
      const Cardinal l = lettre({GIM::GIM_Responsable, r, nom, {}}, personneEleve(dossier.NumeroEleve), CM::CM_Punition,
                                u"Convocation des parents", date);
      auto c = Nouveau(communications);
      c.NumeroEleve = dossier.NumeroEleve;
      c.Date = date;
      c.NumeroMedia = courrier;
      c.NumeroPersonnel = dossier.NumeroPersonnel;
      c.NumeroLettreEnvoyee = l;
      c.Interlocuteur = nom;
      c.Commentaire = u"Convocation suite au dossier";
      c.PublicationWeb = true;
      auto e = Nouveau(elements);
      e.NumeroDossier = d;
      e.GenreElement = G::GE_Communication;
      e.NumeroElement = Creer(communications, c);
      e.PublicationWeb = true;
      Creer(elements, e);
    }
    for (const auto& [e, places] : FAbsences) {
      if (places.empty() || !a.Chance(1, 3)) continue;
      const auto [r, nom] = responsable(e);
      if (r == 0) continue;
      texto({GIM::GIM_Responsable, r, nom, {}}, personneEleve(e),
            u"Nous vous informons de l'absence de " + eleve(e) + u" ce jour.",
            heure(JourDeClasseEntre(a, FDebutAnnee, fin)));
    }
    for (size_t i = 0; i < FEleves.size(); i += 30) {
      const TPersonne p = personneEleve(FEleves[i]);
      const TDateTime jour = JourDeClasseEntre(a, FDebutAnnee, fin);
      lettre(p, p, CM::CM_Divers, u"Convocation au CDI", heure(jour));
      texto(p, p, u"Pensez \u00E0 rendre vos livres au CDI.", heure(jour));
    }
    for (const Cardinal p : FPersonnels) {
      const TPersonne q{GIM::GIM_Personnel, p, personnel(p), {}};
      if (p == FPersonnels.front()) lettre(q, q, CM::CM_Divers, u"Planning des surveillances", heure(FDebutAnnee));
      texto(q, q, u"R\u00E9union de l'\u00E9quipe de vie scolaire lundi \u00E0 17 h.",
            heure(JourDeClasseEntre(a, FDebutAnnee, fin)));
    }
  }

  // ---- one row in every table left empty ----
  // In rounds: a table is filled once the tables its rows point at have a
  // row, so that no reference is left at 0 when a row could be named; what no
  // round can order (a cycle) is filled last, pointing where it can. The
  // letter templates and the sent letters get no row: each names an external
  // file, a table not stored yet, so such a row could not be written.
  inline static const std::set<String> kSansCouverture = {u"LETTRETYPE", u"LETTREENVOYEE"};
  void Couverture() {
    std::vector<objectdb::TXiClientServeur_*> vides;
    for (objectdb::TCustomNetTable* nt : FBase.Net().NetTables()) {
      auto* netxi = dynamic_cast<objectdb::TNetXi*>(nt);
      if (!netxi) continue;
      auto* xi = dynamic_cast<objectdb::TXiClientServeur_*>(netxi->Xi());
      if (xi && xi->NombreArticles() == 0 && !kSansCouverture.count(nt->NomDonnee())) vides.push_back(xi);
    }
    while (!vides.empty()) {
      bool progres = false;
      for (auto it = vides.begin(); it != vides.end();) {
        if (CiblesRemplies(**it)) {
          LigneDeCouverture(**it);
          it = vides.erase(it);
          progres = true;
        } else {
          ++it;
        }
      }
      if (!progres) {
        for (auto* xi : vides) LigneDeCouverture(*xi);
        vides.clear();
      }
    }
  }

  static bool CiblesRemplies(objectdb::TXiClientServeur_& AXi) {
    void* a = AXi.AllouerBufferTemporaire();
    AXi.InitialiserArticle_(a);
    bool r = true;
    for (const auto& ref : AXi.Referencements()) {
      objectdb::TXiClientServeur_* cible = ref->TableReferencee(a);
      if (cible && cible != &AXi && cible->NombreArticles() == 0) r = false;
    }
    AXi.LibererBufferTemporaire(a);
    return r;
  }

  static void LigneDeCouverture(objectdb::TXiClientServeur_& AXi) {
    void* a = AXi.AllouerBufferTemporaire();
    AXi.InitialiserArticle_(a);
    for (const auto& r : AXi.Referencements()) {
      objectdb::TXiClientServeur_* cible = r->TableReferencee(a);
      const Cardinal n = cible && cible->NombreArticles() > 0 ? 1 : 0;
      r->SetValeur(a, n && r->FParIdent ? cible->NumeroEnIdent(n) : n);
    }
    AXi.SetIdent_(a, AXi.CompteurIdent() + 1);
    AXi.SetCompteurIdent(AXi.CompteurIdent() + 1);
    AXi.CreerArticle_Untyped(a);
    AXi.LibererBufferTemporaire(a);
  }

  const TOptionsDemo& FOptions;
  TBaseDemo& FBase;
  model::queries::TBaseXiVlq& X;
  TAleaDemo FAlea;
  std::unique_ptr<TAleaDemo> FAleaSecrets;
  TEnvironnementFixe* FEnvironnement = nullptr;
  std::set<String> FLoginsEleves;

  TDateTime FDebutAnnee = 0, FFinAnnee = 0;
  std::vector<std::pair<TDateTime, TDateTime>> FVacances;
  std::vector<String> FLibellesVacances;
  String FVille, FNomEcole, FDomaine, FCodePostal;
  Integer FNiveauxUtilises = 4;
  Cardinal FNombreClasses = 0;

  std::vector<Cardinal> FMotifsAbsence, FMotifsRetard;
  std::map<Cardinal, std::vector<std::pair<Cardinal, Cardinal>>> FAbsences;  // student -> spans of places
  std::map<ms::TypeGenreInfoMedicale, std::vector<Cardinal>> FInfosMedicales;  // the built-in items by kind
  std::vector<Cardinal> FFonctions, FPeriodes, FCategories, FNiveaux, FMatieres, FProfesseurs, FPersonnels, FEleves;
  std::vector<Cardinal> FDisciplines;
  Cardinal FInspecteur = 0;
  std::vector<Cardinal> FMediasEnvoi, FMediasReponse, FDemiPensionnaires;
  std::vector<Cardinal> FMotifsDiscipline, FLieuxDiscipline, FNaturesPunition, FNaturesSanction;
  Cardinal FExclusionTemporaire = 0;
  Cardinal FBulletin = 0, FMaquette = 0, FFiliere = 0, FEtablissement = 0;
  std::map<size_t, std::vector<std::pair<Cardinal, Cardinal>>> FProfesseursParMatiere;  // teacher, hours
  std::vector<TClasseDemo> FClasses;
  std::vector<TServiceDemo> FGroupes;
  std::vector<TServiceDemo> FServices;
  std::map<Cardinal, size_t> FServiceDeGroupe;  // group -> index in FServices
  std::map<size_t, std::vector<Cardinal>> FMembresGroupe;  // index in FGroupes -> students
  std::vector<TFamille> FFamilles;
  std::map<Cardinal, std::vector<TypeRelationPeriode>> FParcours;
  struct TTrimestre {
    Cardinal Numero;
    TDateTime Debut, Fin;
  };
  std::vector<TTrimestre> FTrimestres;
};

std::unique_ptr<TBaseDemo> GenererBaseDemo(const TOptionsDemo& AOptions) {
  auto base = std::make_unique<TBaseDemo>();
  TGenerateur(AOptions, *base).Generer();
  return base;
}

// ---- files ----

namespace {

void EcrireIdentifiants(const TBaseDemo& ABase, const TOptionsDemo& AOptions) {
  const std::string chemin = CheminIdentifiants(AOptions.Sortie);
  ::unlink(chemin.c_str());
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot create the credentials file " + chemin);
  std::string texte = AOptions.SecretsDeTest ? "# Comptes de démonstration : mots de passe de test, tirés de la graine.\n"
                                             : "# Comptes de démonstration : mots de passe tirés au hasard.\n";
  texte += "# espace\tlogin\tmot de passe\tnom\n";
  for (const TIdentifiantDemo& i : ABase.Identifiants())
    texte += i.Espace + "\t" + platform::U8(i.Login) + "\t" + platform::U8(i.MotDePasse) + "\t" + platform::U8(i.Nom) +
             "\n";
  const bool ok = ::write(fd, texte.data(), texte.size()) == static_cast<ssize_t>(texte.size());
  ::fchmod(fd, 0600);
  ::close(fd);
  if (!ok) throw std::runtime_error("cannot write the credentials file " + chemin);
}

}  // namespace

void EnregistrerBaseDemo(TBaseDemo& ABase, const TOptionsDemo& AOptions) {
  std::error_code ec;
  std::filesystem::remove(AOptions.Sortie, ec);
  {
    // The save stamps read the clock: the generation day's.
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AOptions.Date + 0.5));
    struct TRestaurer {
      ~TRestaurer() { platform::InstallerHorloge(nullptr); }
    } restaurer;
    core::LeverSiErreur(ABase.Net().CreerFichiersBase(platform::U16(AOptions.Sortie)));
    ABase.Net().FermerFichiers();
  }
  EcrireIdentifiants(ABase, AOptions);
  const std::filesystem::path racine = std::filesystem::path(AOptions.Sortie).parent_path() / "fichiers_externes";
  for (const TBaseDemo::TDocument& d : ABase.Documents()) {
    const std::filesystem::path chemin = racine / std::to_string(d.Genre) / platform::U8(d.Chemin);
    std::filesystem::create_directories(chemin.parent_path(), ec);
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f << d.Octets;
    if (!f.flush()) throw std::runtime_error("demo base: cannot write " + chemin.string());
  }
}

std::unique_ptr<TBaseDemo> ChargerBaseDemo(const std::string& AFichier) {
  auto base = std::make_unique<TBaseDemo>();
  const core::TRef<core::IErreur> avertissements = base->Net().LireBaseDepuisFichiers(platform::U16(AFichier));
  base->Net().FermerFichiers();
  // A demo base reads back without conversion nor warning, or it is faulty.
  if (avertissements) throw std::runtime_error("demo base: " + platform::U8(avertissements->GetMessage()));
  return base;
}

}  // namespace demobase
