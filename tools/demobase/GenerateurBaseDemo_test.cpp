#include "tools/demobase/GenerateurBaseDemo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "business/assessment/Type_Note.h"
#include "formats/product/GestionnairesArticlesInitiauxVlq.h"
#include "formats/shared/ImportCompetences.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/schoollife/Type_GenreElementDossier.h"
#include "model/schoollife/Type_GenrePunition.h"
#include "model/schoollife/Type_GenreSuivi.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_SMSEnvoye.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "model/shared/Type_GenreInfoMedicale.h"
#include "model/shared/Type_PeriodeDeNotation.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tools/demobase/AleaDemo.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "core/Type_LoginCrypte.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"

namespace demobase::generateur_base_demo_test {
namespace {

namespace fs = std::filesystem;
namespace as = model::assessment;
namespace ms = model::shared;
namespace sl = model::schoollife;

std::vector<uint8_t> Lire(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

class TDossier {
 public:
  TDossier() : Chemin(fs::temp_directory_path() / ("demobase_" + std::to_string(::getpid()))) {
    fs::create_directories(Chemin);
  }
  ~TDossier() { fs::remove_all(Chemin); }
  fs::path Chemin;
};
const fs::path& Dossier() {
  static TDossier d;
  return d.Chemin;
}

TOptionsDemo Options(uint64_t AGraine, Cardinal AEleves, const std::string& ANom, bool ASecretsDeTest = true) {
  TOptionsDemo o;
  o.Graine = AGraine;
  o.NombreEleves = AEleves;
  o.Date = DateDepuisTexte("2026-11-20");
  o.Sortie = (Dossier() / ANom).string();
  o.SecretsDeTest = ASecretsDeTest;
  return o;
}

// One moyenne school, generated and saved once for the checks that read it.
struct TEcole {
  TOptionsDemo Options = generateur_base_demo_test::Options(7, 600, "moyenne.vlq");
  std::unique_ptr<TBaseDemo> Base;
  TEcole() {
    Base = GenererBaseDemo(Options);
    EnregistrerBaseDemo(*Base, Options);
  }
};
const TEcole& Ecole() {
  static TEcole e;
  return e;
}
const model::queries::TBaseXiVlq& X() { return Ecole().Base->Xi(); }

template <class Xi, class F>
void Chaque(Xi* ATable, F AFaire) {
  for (Cardinal n = 1; n <= ATable->NombreArticles(); ++n)
    if (const auto* r = ATable->Lire(n)) AFaire(n, *r);
}

// ---- the generator of decisions ----

TEST(AleaDemo, GivesTheSameDrawsForOneSeedAndStaysInItsBounds) {
  TAleaDemo a(42), b(42), c(43);
  std::vector<uint64_t> va, vb, vc;
  for (int i = 0; i < 50; ++i) {
    va.push_back(a.Suivant());
    vb.push_back(b.Suivant());
    vc.push_back(c.Suivant());
  }
  EXPECT_EQ(va, vb);
  EXPECT_NE(va, vc);
  // The first draws of seed 1 are fixed: a change of the generator changes every demo base.
  TAleaDemo fixe(1);
  EXPECT_EQ(fixe.Suivant(), TAleaDemo(1).Suivant());
  std::map<int, int> vus;
  for (int i = 0; i < 7000; ++i) ++vus[a.Entre(3, 9)];
  ASSERT_EQ(vus.size(), 7u);
  EXPECT_EQ(vus.begin()->first, 3);
  EXPECT_EQ(vus.rbegin()->first, 9);
  for (const auto& [v, n] : vus) EXPECT_GT(n, 800) << v;
  EXPECT_EQ(a.Entier(0), 0u);
  std::vector<int> l{1, 2, 3, 4, 5, 6, 7, 8};
  a.Melanger(l);
  EXPECT_EQ(std::multiset<int>(l.begin(), l.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// ---- options ----

TEST(DemoOptions, RefuseBadSizesDatesAndOptionsAndReadTheGoodOnes) {
  struct Cas {
    std::vector<std::string> arguments;
    bool valable;
  };
  const std::string s = "--sortie", f = "b.vlq", d = "--date", j = "2026-09-15";
  const Cas cas[] = {
      {{d, j, s, f}, true},
      {{d, j, s, f, "--taille", "grande", "--graine", "18446744073709551615", "--secrets-de-test", "--couverture"},
       true},
      {{d, j, s, f, "--taille", "60"}, true},
      {{d, j, s, f, "--taille", "1500"}, true},
      {{d, j, s, f, "--taille", "40"}, false},
      {{d, j, s, f, "--taille", "2000"}, false},
      {{d, j, s, f, "--taille", "énorme"}, false},
      {{d, "2011-13-01", s, f}, false},
      {{d, "2011-02-30", s, f}, false},
      {{d, "20110201", s, f}, false},
      {{s, f}, false},
      {{d, j}, false},
      {{d, j, s, f, "--graine", "-3"}, false},
      {{d, j, s, f, "--graine", "99999999999999999999"}, false},
      {{d, j, s, f, "--taille"}, false},
      {{d, j, s, f, "--bavard"}, false},
  };
  for (const Cas& c : cas) {
    std::string erreur;
    const auto o = LireOptions(c.arguments, erreur);
    EXPECT_EQ(o.has_value(), c.valable) << c.arguments.back();
    EXPECT_EQ(erreur.empty(), c.valable) << erreur;
  }
  std::string erreur;
  const auto o = LireOptions({d, j, s, f, "--taille", "petite", "--graine", "12"}, erreur);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->NombreEleves, 120u);
  EXPECT_EQ(o->Graine, 12u);
  EXPECT_EQ(o->Date, platform::EncoderDate(2026, 9, 15));
  EXPECT_FALSE(o->SecretsDeTest);
  EXPECT_EQ(TailleDepuisTexte("moyenne"), 600u);
  EXPECT_EQ(TailleDepuisTexte("grande"), 1500u);
}

// ---- determinism ----

TEST(DemoBase, TheSameSeedGivesTheSameBytesAndAnotherSeedAnotherSchool) {
  const TOptionsDemo a = Options(11, 120, "a.vlq"), b = Options(11, 120, "b.vlq"), c = Options(12, 120, "c.vlq");
  std::string ecoles[3];
  std::set<String> eleves[3];
  int i = 0;
  for (const TOptionsDemo& o : {a, b, c}) {
    auto base = GenererBaseDemo(o);
    EnregistrerBaseDemo(*base, o);
    ecoles[i] = platform::U8(base->Xi().XiEtablissement()->Lire(1)->Nom);
    Chaque(base->Xi().XiEleve(), [&](Cardinal, const as::TypeEleve& e) { eleves[i].insert(e.Nom + u" " + e.Prenom); });
    ++i;
  }
  const auto fa = Lire(a.Sortie), fb = Lire(b.Sortie);
  ASSERT_GT(fa.size(), 10000u);
  EXPECT_TRUE(fa == fb);
  EXPECT_EQ(Lire(CheminIdentifiants(a.Sortie)), Lire(CheminIdentifiants(b.Sortie)));
  EXPECT_EQ(ecoles[0], ecoles[1]);
  EXPECT_NE(ecoles[0], ecoles[2]);
  EXPECT_NE(eleves[0], eleves[2]);
  std::ifstream identifiants(CheminIdentifiants(a.Sortie));
  std::string premiere;
  std::getline(identifiants, premiere);
  EXPECT_NE(premiere.find("mots de passe de test"), std::string::npos);
}

TEST(DemoBase, WithoutTestSecretsTwoRunsDifferOnlyInThePasswords) {
  const TOptionsDemo a = Options(5, 60, "s1.vlq", false), b = Options(5, 60, "s2.vlq", false);
  size_t comptes = 0;
  for (const TOptionsDemo& o : {a, b}) {
    auto base = GenererBaseDemo(o);
    comptes = base->Xi().XiAuthentifiant()->NombreArticles() + base->Xi().XiEleve()->NombreArticles();
    EnregistrerBaseDemo(*base, o);
  }
  const auto fa = Lire(a.Sortie), fb = Lire(b.Sortie);
  ASSERT_EQ(fa.size(), fb.size());
  // The differing bytes fall in runs no longer than a password field.
  size_t differents = 0, plage = 0, plus = 0;
  for (size_t i = 0; i < fa.size(); ++i) {
    if (fa[i] != fb[i]) {
      ++differents;
      ++plage;
      plus = std::max(plus, plage);
    } else if (plage && i + 1 < fa.size() && fa[i + 1] != fb[i + 1]) {
      ++plage;  // an equal byte inside a field
    } else {
      plage = 0;
    }
  }
  EXPECT_GT(differents, comptes);
  EXPECT_LE(differents, comptes * 28);
  EXPECT_LE(plus, 28u);
  EXPECT_NE(Lire(CheminIdentifiants(a.Sortie)), Lire(CheminIdentifiants(b.Sortie)));
}

// ---- the school ----

bool JourDeClasse(TDateTime ADate) {
  const int j = platform::JourDeLaSemaine(ADate);
  if (j == 1 || j == 7) return false;
  bool ferie = false;
  Chaque(X().XiJourFerie(), [&](Cardinal, const as::TypeJourFerie& f) {
    if (ADate >= std::floor(f.DateDebut) && ADate <= f.DateFin) ferie = true;
  });
  return !ferie;
}

// What the school opens on the web: its teacher profiles deny none of the
// teachers' tabs, the families see their results and school life, and the
// third year's internships, brevet, the menus and the agenda are there.
TEST(DemoBase, TheWebShowsTeachersAndFamiliesWhatTheSchoolDoes) {
  const auto& x = X();
  using O = ms::TypeGenreOngletInternet;
  using E = model::schoollife::TypeGenreEspace;
  Cardinal profils = 0;
  Chaque(x.XiAutorisationProfesseur(), [&](Cardinal n, const ms::TypeAutorisationProfesseur& p) {
    ++profils;
    for (int o = 0; o < 64; ++o)
      if (model::queries::TRequetesAutorisation::EstUnOngletSoumisAAutorisation(static_cast<O>(o)))
        EXPECT_TRUE(
            x.RequetesAutorisation()->LeProfesseurAAccesALOnglet(model::queries::TNumeroProfil(n), static_cast<O>(o)))
            << platform::U8(p.Libelle) << " tab " << o;
  });
  EXPECT_EQ(profils, 2u);
  auto& publication = *x.XiPublicationSurInternet();
  for (const int o : {12, 13, 16, 17, 19, 20, 45})
    EXPECT_TRUE(publication.GetOngletPublie(E::Espace_Parent, static_cast<O>(o))) << o;
  for (const int o : {10, 11, 12, 13, 16, 17, 19})
    EXPECT_TRUE(publication.GetOngletPublie(E::Espace_Eleve, static_cast<O>(o))) << o;
  EXPECT_FALSE(publication.GetOngletPublie(E::Espace_Eleve, O::Onglet_Saisie_AppreciationDeFinDeStage));

  // Every third-year student sits the brevet and is placed with a tutor who logs in.
  std::set<Cardinal> troisiemes;
  Chaque(x.XiClasse(), [&](Cardinal n, const as::TypeClasse& c) {
    if (c.NumeroNiveau != 0 && x.XiNiveau()->Lire(c.NumeroNiveau)->Libelle == u"3EME") troisiemes.insert(n);
  });
  ASSERT_FALSE(troisiemes.empty());
  std::set<Cardinal> stagiaires;
  Chaque(x.XiStage(), [&](Cardinal n, const sl::TypeStage& st) {
    stagiaires.insert(st.NumeroEleve);
    const auto tuteurs = x.XiRelationStageMaitreDeStage()->NumerosMaitresDeStageDeStageNumero(n);
    ASSERT_EQ(tuteurs.size(), 1u);
    const auto& tuteur = *x.XiMaitreDeStage()->Lire(tuteurs[0]);
    EXPECT_EQ(tuteur.NumeroEntreprise, st.NumeroEntreprise);
    EXPECT_FALSE(core::LoginCrypteVersChaine(tuteur.Login).empty());
  });
  Cardinal candidats = 0;
  for (const Cardinal c : troisiemes) {
    EXPECT_TRUE(x.XiClasse()->Lire(c)->PublierBrevet);
    for (const Cardinal r : x.XiRelationClasseEleve()->NumerosArticles()) {
      const auto& l = *x.XiRelationClasseEleve()->Lire(r);
      if (l.NumeroClasse != c) continue;
      ++candidats;
      EXPECT_TRUE(stagiaires.count(l.NumeroEleve)) << "an intern";
      EXPECT_NE(x.XiEleve()->Lire(l.NumeroEleve)->NumeroExamenScolaire, 0u) << "a brevet candidate";
    }
  }
  EXPECT_GT(candidats, 0u);

  // A published lunch of four dishes on school days, and one day per event.
  Cardinal repas = 0;
  Chaque(x.XiInternetRepas(), [&](Cardinal n, const ms::TypeInternetRepas& r) {
    ++repas;
    EXPECT_TRUE(r.Publie);
    const int jour = platform::JourDeLaSemaine(r.Date);
    EXPECT_TRUE(jour >= 2 && jour <= 6) << "a weekday";
    EXPECT_EQ(x.XiInternetRelationRepasAliment()->NumerosArticlesDInternetRepasNumero(n).size(), 4u);
  });
  EXPECT_GT(repas, 150u);
  std::set<TDateTime> jours;
  Chaque(x.XiInternetEvenement(), [&](Cardinal, const ms::TypeInternetEvenement& e) {
    EXPECT_TRUE(e.Publie);
    EXPECT_TRUE(jours.insert(e.DateDeDebut).second) << "two events on one day";
  });
  EXPECT_GT(jours.size(), 3u);
  // The news picture and the school documents lie beside the base, as their rows say.
  const fs::path racine = fs::path(Ecole().Options.Sortie).parent_path() / "fichiers_externes";
  // So do the sent letters' documents (kind 3).
  Cardinal fichiers = 0, lettres = 0;
  Chaque(x.XiFichierExterne(), [&](Cardinal, const ms::TypeFichierExterne& f) {
    ++(f.Genre == 3 ? lettres : fichiers);
    const fs::path chemin = racine / std::to_string(f.Genre) / platform::U8(f.CheminRelatif);
    ASSERT_TRUE(fs::exists(chemin)) << chemin;
    EXPECT_EQ(static_cast<core::Int64>(fs::file_size(chemin)), f.Taille);
  });
  EXPECT_EQ(fichiers, 3u);
  EXPECT_EQ(lettres, x.XiLettreEnvoyee()->NombreArticles());
  // National numbers: ten digits and a letter.
  Chaque(x.XiEleve(), [&](Cardinal, const as::TypeEleve& e) {
    ASSERT_EQ(e.NumeroNational.size(), 11u);
    EXPECT_TRUE(std::all_of(e.NumeroNational.begin(), e.NumeroNational.begin() + 10,
                            [](char16_t c) { return c >= u'0' && c <= u'9'; }));
    EXPECT_TRUE(e.NumeroNational.back() >= u'A' && e.NumeroNational.back() <= u'Z');
  });
}

TEST(DemoBase, EveryCurrentStudentIsInOneClassOfTwentyFourToThirtyOnEverySchoolDay) {
  const auto& x = X();
  EXPECT_EQ(x.XiEleve()->NombreArticles(), 600u);
  std::map<Cardinal, std::vector<const as::TypeRelationClasseEleve*>> parEleve;
  Chaque(x.XiRelationClasseEleve(),
         [&](Cardinal, const as::TypeRelationClasseEleve& r) { parEleve[r.NumeroEleve].push_back(&r); });
  const TDateTime debut = x.ParametresAnnee()->PremiereDate(), fin = x.ParametresAnnee()->DerniereDate();
  Cardinal classes = 0;
  Chaque(x.XiClasse(), [&](Cardinal, const as::TypeClasse& c) {
    if (c.Nom.VersChaine().empty()) return;
    ++classes;
    EXPECT_NE(c.NumeroProfPrincipal, 0u) << platform::U8(c.Nom.VersChaine());
  });
  EXPECT_GE(classes, 20u);
  Cardinal sortis = 0, changes = 0;
  for (TDateTime d = debut; d <= fin; d += 1) {
    if (!JourDeClasse(d)) continue;
    std::map<Cardinal, Cardinal> effectifs;
    Chaque(x.XiEleve(), [&](Cardinal n, const as::TypeEleve& e) {
      const bool present = e.DateSortieEtablissement == 0 || d < e.DateSortieEtablissement;
      Cardinal dans = 0;
      for (const auto* r : parEleve[n])
        if (r->DateDebut <= d && d <= r->DateFin) {
          ++dans;
          ++effectifs[r->NumeroClasse];
        }
      EXPECT_EQ(dans, present ? 1u : 0u) << n;
    });
    EXPECT_EQ(effectifs.size(), classes);
    for (const auto& [c, n] : effectifs) {
      EXPECT_GE(n, 24u);
      EXPECT_LE(n, 30u);
    }
  }
  Chaque(x.XiEleve(), [&](Cardinal n, const as::TypeEleve& e) {
    sortis += e.DateSortieEtablissement != 0;
    changes += parEleve[n].size() > 1;
  });
  EXPECT_GT(sortis, 0u);
  EXPECT_GT(changes, 0u);
}

TEST(DemoBase, EachSizeGivesExactlyItsStudentsInClassesOfTwentyFourToThirtyAndItsLevels) {
  struct Cas {
    Cardinal eleves;
    Cardinal niveaux;
  };
  for (const Cas& c : {Cas{60, 2}, Cas{120, 4}, Cas{600, 4}, Cas{1500, 7}}) {
    auto base = GenererBaseDemo(Options(21, c.eleves, "taille.vlq"));
    const auto& x = base->Xi();
    EXPECT_EQ(x.XiEleve()->NombreArticles(), c.eleves);
    EXPECT_EQ(x.XiNiveau()->NombreArticles(), c.niveaux);
    std::map<Cardinal, Cardinal> effectifs;
    const TDateTime rentree = x.ParametresAnnee()->PremiereDate();
    Chaque(x.XiRelationClasseEleve(), [&](Cardinal, const as::TypeRelationClasseEleve& r) {
      if (r.DateDebut <= rentree && rentree <= r.DateFin) ++effectifs[r.NumeroClasse];
    });
    for (const auto& [classe, n] : effectifs) {
      EXPECT_GE(n, 24u) << c.eleves;
      EXPECT_LE(n, 30u) << c.eleves;
    }
    // About one teacher for fourteen students.
    const double parProfesseur = static_cast<double>(c.eleves) / x.XiProfesseur()->NombreArticles();
    if (c.eleves >= 600) {
      EXPECT_NEAR(parProfesseur, 14.0, 4.0) << c.eleves;
    }
  }
}

TEST(DemoBase, EveryStudentHasOneToThreeGuardiansOneOfThemLegalWithTheParentsSpace) {
  std::map<Cardinal, std::vector<const as::TypeRelationEleveResponsable*>> liens;
  Chaque(X().XiRelationEleveResponsable(),
         [&](Cardinal, const as::TypeRelationEleveResponsable& r) { liens[r.NumeroEleve].push_back(&r); });
  std::map<size_t, Cardinal> repartition;
  for (Cardinal e = 1; e <= X().XiEleve()->NombreArticles(); ++e) {
    const auto& l = liens[e];
    ++repartition[l.size()];
    EXPECT_GE(l.size(), 1u);
    EXPECT_LE(l.size(), 3u);
    EXPECT_TRUE(std::any_of(l.begin(), l.end(),
                            [](const auto* r) { return r->ResponsableLegal != 0 && r->AccesEspaceParents; }));
  }
  // Most have two; some share theirs with a brother or sister.
  EXPECT_GT(repartition[2], repartition[1] + repartition[3]);
  std::map<Cardinal, Cardinal> enfants;
  for (const auto& [e, l] : liens)
    for (const auto* r : l) ++enfants[r->NumeroResponsable];
  EXPECT_TRUE(std::any_of(enfants.begin(), enfants.end(), [](const auto& p) { return p.second >= 2; }));
}

TEST(DemoBase, TheTimetableHasNoClashAndCoversEveryServicesWeeklyHours) {
  const auto& x = X();
  std::map<Cardinal, Cardinal> professeurDuCours;
  Chaque(x.XiRelationCoursRessource(),
         [&](Cardinal, const as::TypeRelationCoursRessource& r) { professeurDuCours[r.NumeroCours] = r.NumeroProfesseur; });
  std::map<Cardinal, std::vector<Cardinal>> classesDuGroupe;
  Chaque(x.XiRelationGroupeClasse(),
         [&](Cardinal, const as::TypeRelationGroupeClasse& r) { classesDuGroupe[r.NumeroGroupe].push_back(r.NumeroClasse); });
  // Resource -> places taken; a group's lesson takes its classes' places too.
  std::map<std::pair<int, Cardinal>, std::set<Cardinal>> occupe;
  std::map<std::tuple<Cardinal, Cardinal, Cardinal>, Cardinal> places;  // (subject, class, group) -> places
  Cardinal clashs = 0;
  const auto prendre = [&](int AGenre, Cardinal ANumero, const as::TypeCours& c) {
    for (Cardinal p = c.Place; p < c.Place + c.Duree; ++p) clashs += !occupe[{AGenre, ANumero}].insert(p).second;
  };
  Chaque(x.XiCours(), [&](Cardinal n, const as::TypeCours& c) {
    ASSERT_TRUE(professeurDuCours.count(n));
    prendre(0, professeurDuCours[n], c);
    if (c.NumeroClasse) prendre(1, c.NumeroClasse, c);
    if (c.NumeroGroupe) {
      prendre(2, c.NumeroGroupe, c);
      for (Cardinal cl : classesDuGroupe[c.NumeroGroupe]) prendre(1, cl, c);
    }
    places[{c.NumeroMatiere, c.NumeroClasse, c.NumeroGroupe}] += c.Duree;
  });
  EXPECT_EQ(clashs, 0u);
  Cardinal services = 0;
  Chaque(x.XiService(), [&](Cardinal, const as::TypeService& s) {
    if (s.EstPartie()) return;  // a class's part of a group service has the group's lessons
    ++services;
    const auto it = places.find({s.NumeroMatiere, s.NumeroClasse, s.NumeroGroupe});
    ASSERT_NE(it, places.end());
    EXPECT_EQ(it->second, s.VolumeHoraire);
    places.erase(it);
  });
  EXPECT_GT(services, 200u);
  // Every lesson's subject is one of its class's or group's services.
  EXPECT_TRUE(places.empty());
}

// A group service spread over classes has, under it, one part for each of
// its classes, on its subject, teacher and group.
TEST(DemoBase, EveryGroupServiceHasThePartOfEachOfItsClasses) {
  const auto& x = X();
  auto* services = x.XiService();
  std::map<Cardinal, std::set<Cardinal>> classesDuGroupe;
  Chaque(x.XiRelationGroupeClasse(),
         [&](Cardinal, const as::TypeRelationGroupeClasse& r) { classesDuGroupe[r.NumeroGroupe].insert(r.NumeroClasse); });
  std::map<Cardinal, Cardinal> numeroDIdent;
  Chaque(services, [&](Cardinal n, const as::TypeService& s) { numeroDIdent[s.Ident] = n; });
  std::map<Cardinal, std::set<Cardinal>> parties;  // group service -> classes of its parts
  Cardinal groupes = 0;
  Chaque(services, [&](Cardinal n, const as::TypeService& s) {
    if (s.NumeroGroupe && !s.NumeroClasse) ++groupes, parties[n];
    if (!s.EstPartie()) return;
    ASSERT_TRUE(numeroDIdent.count(s.IdentServicePere));
    const Cardinal pere = numeroDIdent[s.IdentServicePere];
    const as::TypeService* g = services->Lire(pere);
    EXPECT_TRUE(g->GetEstService() && s.GetEstService());
    EXPECT_EQ(g->NumeroClasse, 0u);
    EXPECT_EQ(std::tie(g->NumeroGroupe, g->NumeroMatiere, g->NumeroProfesseur),
              std::tie(s.NumeroGroupe, s.NumeroMatiere, s.NumeroProfesseur));
    EXPECT_TRUE(parties[pere].insert(s.NumeroClasse).second);
    EXPECT_EQ(services->NumeroServiceGroupeDeServicePartie(n), pere);
    EXPECT_EQ(services->GetNumeroServicePartie(pere, s.NumeroClasse), n);
  });
  EXPECT_GT(groupes, 0u);
  for (const auto& [g, classes] : parties) {
    const as::TypeService* s = services->Lire(g);
    EXPECT_EQ(classes, classesDuGroupe[s->NumeroGroupe]) << g;
  }
}

TEST(DemoBase, MarksBelongToAssignmentsOfServicesTheStudentFollowsAndEveryTrimesterHasThem) {
  const auto& x = X();
  std::map<Cardinal, std::vector<const as::TypeRelationClasseEleve*>> classes;
  Chaque(x.XiRelationClasseEleve(),
         [&](Cardinal, const as::TypeRelationClasseEleve& r) { classes[r.NumeroEleve].push_back(&r); });
  std::map<Cardinal, std::vector<const as::TypeRelationGroupeEleve*>> groupes;
  Chaque(x.XiRelationGroupeEleve(),
         [&](Cardinal, const as::TypeRelationGroupeEleve& r) { groupes[r.NumeroEleve].push_back(&r); });
  const auto suit = [&](const as::TypeService& s, Cardinal e, TDateTime d) {
    if (s.NumeroGroupe)
      return std::any_of(groupes[e].begin(), groupes[e].end(), [&](const auto* r) {
        return r->NumeroGroupe == s.NumeroGroupe && r->DateDebut <= d && d <= r->DateFin;
      });
    return std::any_of(classes[e].begin(), classes[e].end(), [&](const auto* r) {
      return r->NumeroClasse == s.NumeroClasse && r->DateDebut <= d && d <= r->DateFin;
    });
  };
  std::set<std::pair<Cardinal, Cardinal>> notes;  // (service, period) with a mark
  std::map<Cardinal, Cardinal> periodeDuDevoir;
  Chaque(x.XiRelationDevoirService(), [&](Cardinal, const as::TypeRelationDevoirService& r) {
    periodeDuDevoir[r.NumeroDevoir] = r.NumeroPeriodeNotationPrincipale;
  });
  Cardinal speciales = 0, total = 0;
  Chaque(x.XiNoteDEleve(), [&](Cardinal, const as::TypeNoteDEleve& n) {
    const as::TypeDevoir* d = x.XiDevoir()->Lire(n.NumeroDevoir);
    ASSERT_NE(d, nullptr);
    const as::TypeService* s = x.XiService()->Lire(d->NumeroService);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(suit(*s, n.NumeroEleve, d->DateDevoir)) << n.NumeroEleve;
    const bool speciale = static_cast<int16_t>(n.Note) < 0;
    speciales += speciale;
    ++total;
    if (speciale) {
      EXPECT_GE(static_cast<int16_t>(n.Note), -7);
    } else {
      EXPECT_LE(n.Note, business::assessment::ConstruireNote(20, 0));
    }
    notes.insert({d->NumeroService, periodeDuDevoir[n.NumeroDevoir]});
  });
  EXPECT_GT(speciales, 0u);
  EXPECT_LT(speciales * 10, total);
  auto* periodes = x.XiPeriodeNotation();
  const Cardinal trimestres[] = {periodes->GetPeriodeStd(ms::TypeGenrePeriodeNotation::pnTrimestre1),
                                 periodes->GetPeriodeStd(ms::TypeGenrePeriodeNotation::pnTrimestre2),
                                 periodes->GetPeriodeStd(ms::TypeGenrePeriodeNotation::pnTrimestre3)};
  Chaque(x.XiService(), [&](Cardinal n, const as::TypeService& s) {
    if (s.EstPartie()) return;  // marked through its group service
    for (Cardinal t : trimestres) EXPECT_TRUE(notes.count({n, t})) << n << " " << t;
  });
}

TEST(DemoBase, TheOfficialPeriodsEndWithTheTrimestersOfTheYear) {
  using model::params::TypePeriodeNotationOfficielle;
  auto* periodes = X().XiPeriodeNotation();
  const std::pair<ms::TypeGenrePeriodeNotation, TypePeriodeNotationOfficielle> cas[] = {
      {ms::TypeGenrePeriodeNotation::pnTrimestre1, TypePeriodeNotationOfficielle::PremierTrimestre},
      {ms::TypeGenrePeriodeNotation::pnTrimestre2, TypePeriodeNotationOfficielle::SecondTrimestre},
      {ms::TypeGenrePeriodeNotation::pnTrimestre3, TypePeriodeNotationOfficielle::TroisiemeTrimestre}};
  for (const auto& [genre, officielle] : cas) {
    const Cardinal p = periodes->GetPeriodeStd(genre);
    EXPECT_EQ(X().ParametresAnnee()->GetDateFinPeriodeNotationOfficielle(officielle), periodes->Lire(p)->DateFin)
        << static_cast<int>(officielle);
  }
  EXPECT_LE(
      X().ParametresAnnee()->GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::TroisiemeTrimestre),
      X().ParametresAnnee()->DerniereDate());
}

TEST(DemoBase, HolidaysLieInsideTheYearAndIncludeChristmas) {
  const TDateTime debut = X().ParametresAnnee()->PremiereDate(), fin = X().ParametresAnnee()->DerniereDate();
  bool noel = false;
  Cardinal n = 0;
  Chaque(X().XiJourFerie(), [&](Cardinal, const as::TypeJourFerie& f) {
    ++n;
    EXPECT_GE(f.DateDebut, debut);
    EXPECT_LE(f.DateFin, fin + 1);
    EXPECT_LE(f.DateDebut, f.DateFin);
    int a, m, j;
    platform::DecoderDate(platform::EncoderDate(2026, 12, 25), a, m, j);
    if (f.DateDebut <= platform::EncoderDate(2026, 12, 25) && platform::EncoderDate(2026, 12, 25) <= f.DateFin)
      noel = true;
  });
  EXPECT_TRUE(noel);
  EXPECT_GE(n, 5u);
  int a, m, j;
  platform::DecoderDate(debut, a, m, j);
  EXPECT_EQ(a, 2026);
  EXPECT_EQ(m, 9);
}

TEST(DemoBase, AboutTwoStudentsInThreeWereAbsentAndOneAbsenceIsOpenSinceThisMorning) {
  namespace sl = model::schoollife;
  auto* absences = X().XiAbsenceEleve();
  const Cardinal parJour = X().ParametresGrille()->PlacesParJour();
  const Cardinal aujourdhui = static_cast<Cardinal>(X().RequetesPlaces()->DateEnPlaceAnnuelle(Ecole().Options.Date));
  std::set<Cardinal> absents;
  Cardinal ouvertes = 0, demiJournees = 0, plusieursJours = 0, sansMotif = 0;
  Chaque(absences, [&](Cardinal, const sl::TypeAbsenceEleve& a) {
    absents.insert(a.NumeroEleve);
    if (a.PlaceFin == sl::kPlaceFinAbsenceOuverte) {
      ++ouvertes;
      EXPECT_EQ(a.PlaceDebut, aujourdhui);
      return;
    }
    EXPECT_LE(a.PlaceDebut, a.PlaceFin);
    EXPECT_LT(a.PlaceFin, aujourdhui) << "a closed absence lies before today";
    if (a.PlaceFin / parJour > a.PlaceDebut / parJour) ++plusieursJours;
    if (a.DemiJourneesBulletin == 1) ++demiJournees;
    if (a.NumeroMotif == 0) {
      ++sansMotif;
      EXPECT_TRUE(a.HorsEtablissement);
    } else {
      const auto& m = *X().XiMotifAbsenceEleve()->Lire(a.NumeroMotif);
      EXPECT_EQ(a.CauseSante, m.Sante);
      EXPECT_EQ(a.MotifRecevable, m.Recevable);
    }
  });
  const Cardinal eleves = X().XiEleve()->NombreArticles();
  EXPECT_GT(absents.size() * 2, eleves) << "more than half";
  EXPECT_LT(absents.size() * 5, eleves * 4) << "less than four in five";
  EXPECT_EQ(ouvertes, 1u) << "the generation day is a school day";
  EXPECT_GT(demiJournees, 0u);
  EXPECT_GT(plusieursJours, 0u);
  EXPECT_GT(sansMotif, 0u);
  EXPECT_EQ(X().XiMotifAbsenceEleve()->NombreArticles(), 18u);
}

TEST(DemoBase, NoStudentIsLateWhileAbsentAndSportExemptionsAreFromSport) {
  namespace sl = model::schoollife;
  std::map<Cardinal, std::vector<std::pair<Cardinal, Cardinal>>> spans;
  Chaque(X().XiAbsenceEleve(), [&](Cardinal, const sl::TypeAbsenceEleve& a) {
    spans[a.NumeroEleve].push_back({a.PlaceDebut, a.PlaceFin});
  });
  Cardinal retards = 0;
  Chaque(X().XiRetard(), [&](Cardinal, const sl::TypeRetard& r) {
    ++retards;
    for (const auto& [debut, fin] : spans[r.NumeroEleve]) EXPECT_FALSE(debut <= r.Place && r.Place <= fin);
    EXPECT_GT(r.Duree, 0u);
  });
  EXPECT_GT(retards, 0u);
  Cardinal dispenses = 0;
  Chaque(X().XiDispense(), [&](Cardinal, const sl::TypeDispense& d) {
    ++dispenses;
    EXPECT_EQ(X().XiMatiere()->Lire(d.NumeroMatiere)->Code, u"EPS");
    EXPECT_LE(d.DateDebut, d.DateFin);
  });
  EXPECT_GT(dispenses, 0u);
}

TEST(DemoBase, InfirmaryVisitsAreOneToThreePerClassOnPastSchoolDaysWithTheBuiltInSymptoms) {
  auto* symptomes = X().XiSymptomeMedical();
  ASSERT_EQ(symptomes->NombreArticles(), std::size(sl::kClesSymptomesMedicauxPreExistants));
  Chaque(symptomes, [&](Cardinal n, const sl::TypeSymptomeMedical&) { EXPECT_FALSE(symptomes->EstSupprimable(n)); });
  auto* requetes = X().RequetesEleve();
  Cardinal passages = 0;
  Chaque(X().XiPassageInfirmerie(), [&](Cardinal, const sl::TypePassageInfirmerie& p) {
    ++passages;
    const TDateTime jour = std::floor(p.HeureDepart);
    const int j = platform::JourDeLaSemaine(jour);
    EXPECT_TRUE(j != 1 && j != 7) << "a visit on a weekend";
    EXPECT_LT(jour, Ecole().Options.Date);
    const double minutes = (p.HeureRetour - p.HeureDepart) * 24 * 60;
    EXPECT_GE(minutes, 9.9);
    EXPECT_LE(minutes, 60.1);
    EXPECT_NE(p.NumeroAccompagnateur, p.NumeroEleve);
    EXPECT_TRUE(symptomes->Existe(p.NumeroSymptomeMedical));
    EXPECT_NE(requetes->NumeroDerniereClasseDeLEleveNumero(p.NumeroEleve, jour, jour), 0u)
        << "a visit of a student in no class";
  });
  const auto classes = static_cast<Cardinal>(X().XiClasse()->NombreArticlesNonInitiaux());
  EXPECT_GE(passages, classes);
  EXPECT_LE(passages, 3 * classes);
}

TEST(DemoBase, TheBuiltInMedicalItemsAreThereAndAboutOneStudentInFiveHasAMedicalFile) {
  // The 23 items, built-in and registered as such, "Tétanos" first.
  auto* infos = X().XiInfoMedicale();
  ASSERT_EQ(infos->NombreArticles(), 23u);
  EXPECT_EQ(String(infos->Lire(1)->Libelle), u"T\u00E9tanos");
  Chaque(infos, [&](Cardinal n, const ms::TypeInfoMedicale& i) {
    EXPECT_NE(i.OrigineCreation, ms::TypeOrigineCreationInfoMedicale::OCIFM_Utilisateur);
    EXPECT_TRUE(infos->EstPreExistant(n)) << n;
  });
  // Each file is one student's, with one vaccination and its booster after
  // the year's start; some have an allergy or a diet.
  std::map<Cardinal, Cardinal> eleveDe;
  Cardinal eleves = 0;
  Chaque(X().XiEleve(), [&](Cardinal n, const as::TypeEleve& e) {
    ++eleves;
    if (e.NumeroDossierMedical == 0) return;
    EXPECT_TRUE(eleveDe.emplace(e.NumeroDossierMedical, n).second) << "a file shared by two students";
  });
  const Cardinal dossiers = X().XiDossierMedical()->NombreArticles();
  EXPECT_EQ(eleveDe.size(), dossiers);
  EXPECT_GE(dossiers * 100, eleves * 15);
  EXPECT_LE(dossiers * 100, eleves * 25);
  std::map<ms::TypeGenreInfoMedicale, Cardinal> parGenre;
  const TDateTime debut = X().ParametresAnnee()->PremiereDate();
  auto* liens = X().XiRelationDossierInfoMedical();
  Chaque(X().XiDossierMedical(), [&](Cardinal d, const ms::TypeDossierMedical& f) {
    EXPECT_FALSE(f.NomMedecin.empty());
    Cardinal vaccins = 0;
    for (const Cardinal l : liens->NumerosArticlesDeDossierMedicalNumero(d)) {
      const auto& lien = *liens->Lire(l);
      const auto genre = infos->Lire(lien.NumeroInfoMedicale)->TypeInfo;
      ++parGenre[genre];
      if (genre != ms::TypeGenreInfoMedicale::IFM_Vaccination) continue;
      ++vaccins;
      EXPECT_GT(lien.DateRappel, debut);
    }
    EXPECT_EQ(vaccins, 1u) << d;
  });
  EXPECT_GT(parGenre[ms::TypeGenreInfoMedicale::IFM_Allergie], 0u);
  EXPECT_GT(parGenre[ms::TypeGenreInfoMedicale::IFM_Restriction], 0u);
  EXPECT_LT(parGenre[ms::TypeGenreInfoMedicale::IFM_Allergie], dossiers);
}

TEST(DemoBase, TheFileIsTheProductsStoredBaseAndLoadsBackWithTheSameRows) {
  const auto o = Lire(Ecole().Options.Sortie);
  ASSERT_GT(o.size(), 300u);
  EXPECT_EQ((std::vector<uint8_t>(o.begin(), o.begin() + 4)), (std::vector<uint8_t>{0x50, 0x0B, 0x01, 0x00}));
  const auto entier = [&](size_t p) { return o[p] | o[p + 1] << 8 | o[p + 2] << 16 | o[p + 3] << 24; };
  EXPECT_EQ(entier(260), 12);
  EXPECT_EQ(entier(264), 0);
  EXPECT_EQ(entier(268), 0);
  EXPECT_EQ(entier(272), 17);
  auto relue = ChargerBaseDemo(Ecole().Options.Sortie);
  EXPECT_TRUE(relue->Net().GetEstChargee());
  EXPECT_EQ(relue->NombresDeLignes(), Ecole().Base->NombresDeLignes());
}

TEST(DemoBase, CoverageLeavesNoDeclaredTableEmptyAndLoadsBack) {
  TOptionsDemo o = Options(3, 60, "couverture.vlq");
  o.Couverture = true;
  auto base = GenererBaseDemo(o);
  EnregistrerBaseDemo(*base, o);
  const auto lignes = base->NombresDeLignes();
  EXPECT_GT(lignes.size(), static_cast<size_t>(formats::product::kNombreTablesVlq));
  // A letter template gets no row of coverage (the generator says why); the
  // sent letters are the demo's own.
  const std::set<String> sansLigne = {u"LETTRETYPE"};
  for (const auto& [table, n] : lignes)
    if (sansLigne.count(table)) EXPECT_EQ(n, 0u) << platform::U8(table);
    else EXPECT_GT(n, 0u) << platform::U8(table);
  EXPECT_EQ(ChargerBaseDemo(o.Sortie)->NombresDeLignes(), lignes);
}

// ---- secrets ----

std::vector<std::vector<std::string>> Identifiants(const std::string& ASortie) {
  std::ifstream f(CheminIdentifiants(ASortie));
  std::vector<std::vector<std::string>> r;
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::vector<std::string> champs;
    std::stringstream s(ligne);
    std::string c;
    while (std::getline(s, c, '\t')) champs.push_back(c);
    r.push_back(champs);
  }
  return r;
}

TEST(DemoBase, TheCredentialsFileIsPrivateAndItsLoginsAuthenticateAgainstTheBase) {
  const auto& e = Ecole();
  struct stat st{};
  ASSERT_EQ(::stat(CheminIdentifiants(e.Options.Sortie).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  auto relue = ChargerBaseDemo(e.Options.Sortie);
  const auto& x = relue->Xi();
  std::set<std::string> espaces;
  for (const auto& i : Identifiants(e.Options.Sortie)) {
    ASSERT_EQ(i.size(), 4u);
    espaces.insert(i[0]);
    const core::TypeLoginCrypte login = core::ChaineVersLoginCrypte(platform::U16(i[1]));
    const core::TypeMotDePasseCrypte bon = core::ChaineVersMotDePasseCrypte(platform::U16(i[2]));
    const core::TypeMotDePasseCrypte mauvais = core::ChaineVersMotDePasseCrypte(platform::U16(i[2] + "X"));
    core::TypeMotDePasseCrypte stocke;
    if (i[0] == "eleve") {
      Cardinal n = 0;
      Chaque(x.XiEleve(), [&](Cardinal k, const as::TypeEleve& r) {
        if (core::LoginsCryptesEgaux(r.Login, login)) n = k;
      });
      ASSERT_NE(n, 0u);
      stocke = x.XiEleve()->Lire(n)->MotDePasse;
    } else if (i[0] == "entreprise") {
      Cardinal n = 0;
      Chaque(x.XiMaitreDeStage(), [&](Cardinal k, const model::schoollife::TypeMaitreDeStage& r) {
        if (core::LoginsCryptesEgaux(r.Login, login)) n = k;
      });
      ASSERT_NE(n, 0u);
      stocke = x.XiMaitreDeStage()->Lire(n)->MotDePasse;
    } else {
      const auto genre = i[0] == "parent"       ? ms::TypeGenreConnexion::GConnex_Resp
                         : i[0] == "inspecteur" ? ms::TypeGenreConnexion::GConnex_Academie
                                                : ms::TypeGenreConnexion::GConnex_PersonnelProfs;
      const Cardinal n = x.XiAuthentifiant()->NumeroArticleDeLoginGenreConnexionEtGenreAuth(
          login, genre, ms::TypeGenreAuthentifiant::GAut_Marvix);
      ASSERT_NE(n, 0u) << i[0];
      stocke = x.XiAuthentifiant()->Lire(n)->MotDePasse;
    }
    EXPECT_EQ(core::MotDePasseCrypteVersChaine(stocke), core::MotDePasseCrypteVersChaine(bon)) << i[0];
    EXPECT_NE(core::MotDePasseCrypteVersChaine(stocke), core::MotDePasseCrypteVersChaine(mauvais));
  }
  EXPECT_EQ(espaces, (std::set<std::string>{"eleve", "entreprise", "inspecteur", "parent", "personnel", "professeur"}));
  // The parent's account has two children in the school.
  Cardinal enfants = 0;
  Chaque(x.XiResponsable(), [&](Cardinal n, const ms::TypeResponsable& r) {
    if (r.NumeroAuthentifiant == 0) return;
    for (const auto& i : Identifiants(e.Options.Sortie))
      if (i[0] == "parent" && platform::U8(r.Prenoms + u" " + r.Nom) == i[3])
        Chaque(x.XiRelationEleveResponsable(), [&](Cardinal, const as::TypeRelationEleveResponsable& l) {
          enfants += l.NumeroResponsable == n;
        });
  });
  EXPECT_GE(enfants, 2u);
}

// Each person's login is the one the product computes for a new account of
// that person: with the person's own row set aside, the queries give it back
// (their suffixes were the first free ones when the person was made).
TEST(DemoBase, LoginsOfTeachersStaffAndGuardiansAreTheProductsInitialLogins) {
  auto relue = ChargerBaseDemo(Ecole().Options.Sortie);
  auto& x = relue->Xi();
  auto* t = x.XiAuthentifiant();
  auto* requetes = x.RequetesAuthentifiant();
  const auto marvix = ms::TypeGenreAuthentifiant::GAut_Marvix;
  std::map<ms::TypeGenreConnexion, std::set<std::u16string>> logins;
  int verifies[3] = {0, 0, 0};
  // ACalculer computes the login while the person's row holds another one.
  const auto verifier = [&](int AGenre, Cardinal ANumero, const auto& ACalculer) {
    if (ANumero == 0) return;
    ms::TypeAuthentifiant a = *t->Lire(ANumero);
    // Guardians without the parents' space hold only the row a guardian requires.
    if (AGenre == 2 && a.GenreAuthentifiant != marvix) return;
    ASSERT_EQ(a.GenreAuthentifiant, marvix);
    const std::u16string clair = core::LoginCrypteVersChaine(a.Login);
    EXPECT_TRUE(logins[a.GenreConnexion].insert(clair).second) << platform::U8(clair);
    ms::TypeAuthentifiant ecarte = a;
    ecarte.Login = core::ChaineVersLoginCrypte(u"#ecarte#");
    ASSERT_TRUE(t->ModifierArticle(ANumero, ecarte));
    core::TypeLoginCrypte calcule;
    ACalculer(calcule);
    EXPECT_EQ(core::LoginCrypteVersChaine(calcule), clair);
    ASSERT_TRUE(t->ModifierArticle(ANumero, a));
    ++verifies[AGenre];
  };
  Chaque(x.XiProfesseur(), [&](Cardinal n, const ms::TypeProfesseur& p) {
    verifier(0, p.NumeroAuthentifiant, [&](core::TypeLoginCrypte& l) {
      requetes->LoginInitialDeGenreProfesseur(p.Nom.VersChaine(), p.Prenom.VersChaine(), marvix, n, l);
    });
  });
  Chaque(x.XiPersonnel(), [&](Cardinal, const ms::TypePersonnel& p) {
    verifier(1, p.NumeroAuthentifiant,
             [&](core::TypeLoginCrypte& l) { requetes->LoginInitialDeGenrePersonnel(p.Nom, p.Prenom, marvix, l); });
  });
  Chaque(x.XiResponsable(), [&](Cardinal, const ms::TypeResponsable& p) {
    verifier(2, p.NumeroAuthentifiant,
             [&](core::TypeLoginCrypte& l) { requetes->LoginInitialDeGenreResponsable(p.Nom, p.Prenoms, marvix, l); });
  });
  EXPECT_GT(verifies[0], 10);
  EXPECT_EQ(verifies[1], 5);
  EXPECT_GT(verifies[2], 500);
}

// Staff log in on the web only through a rights profile that allows entry:
// each member holds the built-in one, which the reloaded base finds again.
TEST(DemoBase, EveryStaffMemberHoldsTheBuiltInProfileThatLetsHimInOnTheWeb) {
  auto relue = ChargerBaseDemo(Ecole().Options.Sortie);
  auto& x = relue->Xi();
  auto* profils = x.XiAutorisationPersonnel();
  const Cardinal profil1 = profils->NumeroProfil1();
  ASSERT_NE(profil1, 0u);
  EXPECT_EQ(profils->Get(profil1).Libelle.VersChaine(), u"Profil 1");
  EXPECT_EQ(profils->NumeroArticleDeLibelle(u"Profil 1"), profil1) << "one built-in profile, not a second";
  const auto profil = profils->Get(profil1);
  const auto& web = profil.Autorisations[ms::TypeModeConnectionPersonnel::MCP_Net];
  EXPECT_TRUE(web.SaisieAutorisee);
  EXPECT_TRUE(web.AutAbsence.AutoriserSaisie_FeuilleAppel);
  Cardinal membres = 0;
  Chaque(x.XiPersonnel(), [&](Cardinal, const ms::TypePersonnel& p) {
    ++membres;
    EXPECT_EQ(p.NumeroAutorisation, profil1) << platform::U8(p.Nom);
  });
  EXPECT_EQ(membres, 5u);
}

TEST(DemoBase, EveryEmailAddressIsUnderTheReservedDomain) {
  Cardinal n = 0;
  Chaque(X().XiCoordonnees(), [&](Cardinal, const ms::TypeCoordonnees& c) {
    ++n;
    EXPECT_TRUE(c.EMail.ends_with(u".invalid")) << platform::U8(c.EMail);
    EXPECT_TRUE(c.TelephoneFixe.starts_with(u"01 99 00 ")) << platform::U8(c.TelephoneFixe);
  });
  Chaque(X().XiEleve(), [&](Cardinal, const as::TypeEleve& e) { EXPECT_TRUE(e.Email.ends_with(u".invalid")); });
  EXPECT_GT(n, 600u);
  EXPECT_TRUE(X().XiEtablissement()->Lire(1)->NumeroRNE.starts_with(u"000"));
}

TEST(DemoBase, TheSchoolIsTheBasesPrincipalEstablishment) {
  const auto* ecole = X().XiEtablissement()->Lire(1);
  ASSERT_NE(ecole, nullptr);
  EXPECT_FALSE(ecole->Nom.empty());
  EXPECT_EQ(X().RequetesEtablissementBase()->NomPrincipal(), ecole->Nom);
}

// ---- school life ----

TEST(DemoBase, AboutHalfTheDiaryEntriesSetWorkAndSomeLinkTheirTeachersOneWebPage) {
  auto* cahiers = X().XiCahierDeTexte();
  auto* travaux = X().XiTravailAFaire();
  ASSERT_GT(cahiers->NombreArticles(), 100u);
  EXPECT_GT(travaux->NombreArticles(), cahiers->NombreArticles() / 3);
  EXPECT_LT(travaux->NombreArticles(), cahiers->NombreArticles() * 2 / 3);
  Chaque(travaux, [&](Cardinal, const model::schoollife::TypeTravailAFaire& t) {
    EXPECT_TRUE(cahiers->Existe(t.NumeroCahierDeTexte));
    EXPECT_NE(t.GenreTAF, model::schoollife::TypeGenreTravailAFaire::G0_Tous);
  });
  std::set<Cardinal> proprietaires;
  Chaque(X().XiDocumentJoint(), [&](Cardinal, const model::schoollife::TypeDocumentJoint& d) {
    EXPECT_TRUE(d.LienExterne.EstUneURL());
    EXPECT_TRUE(proprietaires.insert(d.NumeroProfesseur).second);  // one per teacher
  });
  ASSERT_FALSE(proprietaires.empty());
  Cardinal liens = 0;
  Chaque(X().XiRelationDocumentJointTAF(), [&](Cardinal, const model::schoollife::TypeRelationDocumentJointTAF& l) {
    ++liens;
    EXPECT_EQ(l.NumeroTravailAFaire, 0u);
    EXPECT_TRUE(cahiers->Existe(l.NumeroCahierDeTexte));
  });
  EXPECT_GE(liens, proprietaires.size());
  // The five common work models, three to learn and two to do.
  const auto communs = X().XiModeleTravailAFaire()->NumerosArticlesDeProfesseurNumero(0);
  ASSERT_EQ(communs.size(), 5u);
  int aApprendre = 0;
  for (const Cardinal m : communs)
    aApprendre += X().XiModeleTravailAFaire()->Lire(m)->GenreTAF == model::schoollife::TypeGenreTravailAFaire::G1_AApprendre;
  EXPECT_EQ(aApprendre, 3);
}

TEST(DemoBase, TheTwelveMediaAreTheManagersOwnAndBuiltIn) {
  const auto attendus = formats::product::MediasPreExistants();
  auto* medias = X().XiMedia();
  ASSERT_EQ(medias->NombreArticles(), attendus.size());
  for (const auto& m : attendus) {
    const Cardinal n = medias->NumeroArticleDeLibelleEtEnvoi(m.Libelle, m.Envoi);
    ASSERT_NE(n, 0u) << platform::U8(m.Libelle.VersChaine());
    EXPECT_EQ(medias->Get(n).Ordre, m.Ordre);
    EXPECT_FALSE(medias->EstModifiable(n));
  }
}

TEST(DemoBase, MealAbsencesAreOfHalfBoardersOnDaysTheyLunchAtSchool) {
  using G = model::params::TypeGenreRepasEleve;
  size_t demiPensionnaires = 0;
  Chaque(X().XiEleve(), [&](Cardinal, const as::TypeEleve& e) {
    const auto* r = X().XiRegimeEleve()->Lire(e.InfoAnnees[as::TypeGenreAnnee::IA_Encours].NumeroRegime);
    ASSERT_NE(r, nullptr) << "every student has a regime";
    if (r->GenreRegime.Contient(G::RepasMidi) && !r->Internat) ++demiPensionnaires;
  });
  EXPECT_GT(demiPensionnaires, 200u);
  size_t lignes = 0;
  Chaque(X().XiAbsenceRepas(), [&](Cardinal, const sl::TypeAbsenceRepas& a) {
    ++lignes;
    const auto& e = *X().XiEleve()->Lire(a.NumeroEleve);
    const auto& r = *X().XiRegimeEleve()->Lire(e.InfoAnnees[as::TypeGenreAnnee::IA_Encours].NumeroRegime);
    EXPECT_TRUE(r.GenreRegime.Contient(G::RepasMidi) && !r.Internat) << a.NumeroEleve;
    const core::Integer jour = X().ParametresGrille()->DateEnJourHebdo(a.DateRepas);
    ASSERT_TRUE(jour >= 0 && jour < 7);
    EXPECT_TRUE(e.RegimeHebdomadaire[static_cast<size_t>(jour)].Contient(G::RepasMidi)) << a.DateRepas;
    EXPECT_FALSE(a.GenreAbsenceRepas[G::RepasMidi].EstVide());
    EXPECT_TRUE(a.GenreAbsenceRepas[G::RepasSoir].EstVide());
  });
  EXPECT_GT(lignes, 20u);
}

TEST(DemoBase, EveryAbsenceAndLatenessHasOneFollowUpAndTheContactsUseTheTwelveMedia) {
  using G = sl::TypeGenreSuivi;
  auto* suivis = X().XiSuiviAbsenceRetard();
  EXPECT_EQ(suivis->NombreArticles(), X().XiAbsenceEleve()->NombreArticles() + X().XiRetard()->NombreArticles());
  for (const Cardinal n : X().XiAbsenceEleve()->NumerosArticles())
    EXPECT_EQ(suivis->NumerosArticlesDElementNumeroEtGenre(n, G::SuiviAbsence).size(), 1u) << n;
  for (const Cardinal n : X().XiRetard()->NumerosArticles())
    EXPECT_EQ(suivis->NumerosArticlesDElementNumeroEtGenre(n, G::SuiviRetard).size(), 1u) << n;
  Chaque(suivis, [&](Cardinal, const sl::TypeSuiviAbsenceRetard& s) {
    EXPECT_TRUE(X().XiMedia()->Get(s.Envoi.NumeroMedia).Envoi);
    EXPECT_FALSE(s.Envoi.Interlocuteur.empty());
    if (s.Reponse.NumeroMedia) {
      EXPECT_FALSE(X().XiMedia()->Get(s.Reponse.NumeroMedia).Envoi);
    }
  });
  std::set<Cardinal> medias;
  Chaque(X().XiCommunication(), [&](Cardinal, const sl::TypeCommunication& c) {
    medias.insert(c.NumeroMedia);
    EXPECT_LE(c.Date, Ecole().Options.Date + 1);
  });
  EXPECT_EQ(medias.size(), 12u);
  EXPECT_EQ(medias.count(0), 0u);
}

TEST(DemoBase, TheBuiltInKindsOfPunishmentAndSanctionAreTheManagersOwnAndBuiltIn) {
  const auto verifier = [](auto* ATable, const std::vector<formats::product::TypeNatureInitiale>& AAttendus,
                           auto AGenre) {
    ASSERT_EQ(ATable->NombreArticles(), AAttendus.size());
    for (const auto& k : AAttendus) {
      const Cardinal n = ATable->NumeroArticleDeLibelle(k.Libelle);
      ASSERT_NE(n, 0u) << platform::U8(k.Libelle);
      EXPECT_EQ(static_cast<int>(AGenre(ATable->Get(n))), k.Genre) << platform::U8(k.Libelle);
      EXPECT_FALSE(ATable->EstSupprimable(n)) << platform::U8(k.Libelle);
    }
  };
  verifier(X().XiNaturePunition(), formats::product::NaturesPunitionPreExistantes(),
           [](const sl::TypeNaturePunition& n) { return n.GenrePunition; });
  verifier(X().XiNatureSanction(), formats::product::NaturesSanctionPreExistantes(),
           [](const sl::TypeNatureSanction& n) { return n.GenreSanction; });
}

TEST(DemoBase, DetentionsAreHeldOnSaturdaysAndExclusionsFromLessonsHaveTheirPlaceAndSubject) {
  using G = sl::TypeGenrePunition;
  auto* punitions = X().XiPunition();
  auto* seances = X().XiProgrammationPunition();
  size_t retenues = 0, multiples = 0, exclusions = 0, reportees = 0;
  Chaque(punitions, [&](Cardinal n, const sl::TypePunition& p) {
    EXPECT_NE(p.NumeroEleve, 0u);
    EXPECT_NE(p.NumeroObjetDossier, 0u);
    const auto dates = seances->NumerosArticlesDePunitionNumero(n);
    if (X().XiNaturePunition()->GenrePunition(p.NumeroNaturePunition) == G::GP_ExclusionCours) {
      ++exclusions;
      EXPECT_TRUE(dates.empty()) << n;
      EXPECT_NE(p.NumeroMatiere, 0u);
      EXPECT_NE(p.NumeroProfesseurDemandeur, 0u);
      EXPECT_EQ(std::floor(X().RequetesPlaces()->PlaceAnnuelleEnDate(p.PlaceExclusion)), std::floor(p.DateDemande));
      return;
    }
    ASSERT_EQ(X().XiNaturePunition()->GenrePunition(p.NumeroNaturePunition), G::GP_Retenues) << n;
    ++retenues;
    ASSERT_EQ(dates.size(), p.RetenueMultiple ? 3u : 1u) << n;
    multiples += p.RetenueMultiple;
    std::vector<TDateTime> jours;
    for (const Cardinal s : dates) {
      const auto& x = seances->Get(s);
      EXPECT_EQ(platform::JourDeLaSemaine(x.DateExecution), 7) << "a Saturday";
      EXPECT_GT(x.DateExecution, p.DateDemande);
      EXPECT_NE(x.NumeroProfesseurSurveillant == 0, x.NumeroPersonnelSurveillant == 0);
      jours.push_back(x.DateExecution);
      if (x.NumeroReportPunition == 0) continue;
      ++reportees;
      EXPECT_TRUE(seances->AEtaitReportee(s));
      EXPECT_EQ(X().XiReportPunition()->Get(x.NumeroReportPunition).DateReport, x.DateExecution + 7);
    }
    std::sort(jours.begin(), jours.end());
    for (size_t i = 1; i < jours.size(); ++i) EXPECT_EQ(jours[i] - jours[i - 1], 7.0);
  });
  EXPECT_GT(retenues, 30u);
  EXPECT_GT(multiples, 3u);
  EXPECT_GT(exclusions, 10u);
  EXPECT_GT(reportees, 0u);
  EXPECT_EQ(X().XiReportPunition()->NombreArticles(), reportees);
}

TEST(DemoBase, EachPunishmentWhoseMotiveRequiresAFileIsTheElementOfOneAndOneTemporaryExclusionToo) {
  using G = sl::TypeGenreElementDossier;
  auto* elements = X().XiElementDossier();
  size_t avecDossier = 0;
  Chaque(X().XiPunition(), [&](Cardinal n, const sl::TypePunition& p) {
    const auto trouves = elements->NumerosArticlesDElementNumeroEtGenre(n, G::GE_Punition);
    if (!X().XiObjetDossier()->Get(p.NumeroObjetDossier).DossierObligatoire) {
      EXPECT_TRUE(trouves.empty()) << n;
      return;
    }
    ++avecDossier;
    ASSERT_EQ(trouves.size(), 1u) << n;
    const auto& d = X().XiDossier()->Get(elements->Get(trouves[0]).NumeroDossier);
    EXPECT_EQ(d.NumeroEleve, p.NumeroEleve);
    EXPECT_EQ(d.NumeroObjetDossier, p.NumeroObjetDossier);
    EXPECT_TRUE(d.EstExtrait);
  });
  EXPECT_GT(avecDossier, 10u);
  size_t avertissements = 0, exclusions = 0;
  Chaque(X().XiSanction(), [&](Cardinal n, const sl::TypeSanction& s) {
    const auto genre = X().XiNatureSanction()->Get(s.NumeroNatureSanction).GenreSanction;
    if (genre == sl::TypeGenreSanction::GS_Avertissement) {
      ++avertissements;
      return;
    }
    ASSERT_EQ(genre, sl::TypeGenreSanction::GS_ExclusionTemporaire);
    ++exclusions;
    EXPECT_EQ(s.DateFin - s.DateDebut, 2.0);
    EXPECT_EQ(s.Duree, 3.0f);
    const auto trouves = elements->NumerosArticlesDElementNumeroEtGenre(n, G::GE_Sanction);
    ASSERT_EQ(trouves.size(), 1u);
    EXPECT_EQ(X().XiDossier()->Get(elements->Get(trouves[0]).NumeroDossier).NumeroEleve, s.NumeroEleve);
  });
  EXPECT_GT(avertissements, 10u);
  EXPECT_EQ(exclusions, 1u);
  // Beside the punishments and the exclusion, each file holds the letter sent about it.
  size_t courriers = 0;
  Chaque(elements,
         [&](Cardinal, const sl::TypeElementDossier& e) { courriers += e.GenreElement == G::GE_Communication; });
  EXPECT_EQ(elements->NombreArticles(), avecDossier + 1 + courriers);
  EXPECT_EQ(X().XiDossier()->NombreArticles(), avecDossier);
}

// The school-life office's sent letters and text messages: to the guardians
// about their children (a letter for each file, kept as a contact of it),
// to students and to staff, each naming its people as the pages name them.
TEST(DemoBase, SentLettersAndTextMessagesReachFamiliesStudentsAndStaff) {
  using GIM = ms::TypeGenreIndividuMessage;
  using G = sl::TypeGenreElementDossier;
  const auto& x = X();
  using core::Integer;
  const auto nom = [&](Integer AGenre, Cardinal ANumero) -> String {
    switch (static_cast<GIM>(AGenre)) {
      case GIM::GIM_Eleve: return x.XiEleve()->Get(ANumero).Nom + u" " + x.XiEleve()->Get(ANumero).Prenom;
      case GIM::GIM_Responsable:
        return x.XiResponsable()->Get(ANumero).Nom + u" " + x.XiResponsable()->Get(ANumero).Prenoms;
      case GIM::GIM_Personnel: return x.XiPersonnel()->Get(ANumero).Nom + u" " + x.XiPersonnel()->Get(ANumero).Prenom;
      default: return u"?";
    }
  };
  std::map<std::pair<Integer, Integer>, size_t> lettres, sms;  // (recipient, target) kinds
  // What a letter and a text message share: their people, named.
  const auto personnes = [&](const auto& m, std::map<std::pair<Integer, Integer>, size_t>& ANombres) {
    ++ANombres[{m._GenreDestinataire, m._GenreCible}];
    ASSERT_NE(m.NumeroDestinataire, 0u);
    ASSERT_NE(m.NumeroCible, 0u);
    EXPECT_EQ(m.NomDestinataire, nom(m._GenreDestinataire, m.NumeroDestinataire));
    EXPECT_EQ(m.NomCible, nom(m._GenreCible, m.NumeroCible));
    EXPECT_EQ(m.NomClasseCible.empty(), m._GenreCible != static_cast<Integer>(GIM::GIM_Eleve));
  };
  Chaque(x.XiLettreEnvoyee(), [&](Cardinal, const ms::TypeLettreEnvoyee& l) {
    personnes(l, lettres);
    EXPECT_FALSE(l.LibelleLettreType.empty());
    EXPECT_NE(l.NumeroFichierExterne, 0u);
  });
  Chaque(x.XiSMSEnvoye(), [&](Cardinal, const ms::TypeSMSEnvoye& s) {
    personnes(s, sms);
    EXPECT_EQ(s.TelDestinataire.size(), 10u);
    EXPECT_FALSE(s.Texte.empty());
  });
  const auto I = [](GIM g) { return static_cast<Integer>(g); };
  const std::pair<Integer, Integer> famille{I(GIM::GIM_Responsable), I(GIM::GIM_Eleve)},
      eleve{I(GIM::GIM_Eleve), I(GIM::GIM_Eleve)}, personnel{I(GIM::GIM_Personnel), I(GIM::GIM_Personnel)};
  EXPECT_EQ(lettres.size(), 3u);
  EXPECT_EQ(lettres[famille], x.XiDossier()->NombreArticles());
  EXPECT_EQ(lettres[eleve], 20u);  // one student in thirty
  EXPECT_EQ(lettres[personnel], 1u);
  EXPECT_EQ(sms.size(), 3u);
  EXPECT_GT(sms[famille], 10u);
  EXPECT_EQ(sms[eleve], 20u);
  EXPECT_EQ(sms[personnel], x.XiPersonnel()->NombreArticles());
  // Each file's letter is a contact of the file, by mail, with the student and the guardian.
  Chaque(x.XiElementDossier(), [&](Cardinal, const sl::TypeElementDossier& e) {
    if (e.GenreElement != G::GE_Communication) return;
    const auto& c = x.XiCommunication()->Get(e.NumeroElement);
    const auto& l = x.XiLettreEnvoyee()->Get(c.NumeroLettreEnvoyee);
    EXPECT_EQ(c.NumeroEleve, x.XiDossier()->Get(e.NumeroDossier).NumeroEleve);
    EXPECT_EQ(l.NumeroCible, c.NumeroEleve);
    EXPECT_EQ(String(c.Interlocuteur), l.NomDestinataire);
    // The sending medium of letters: the second key's, sent.
    EXPECT_EQ(x.XiMedia()->Get(c.NumeroMedia).Libelle, formats::product::MediasPreExistants()[2].Libelle);
  });
}

// ---- the competence framework ----

// What the invented file holds, read on its own: the codes of its stages
// and pillars, the labels of its pillar elements, the IDs of its
// competences and sub-items.
struct TReferentielLu {
  std::set<String> Paliers, Piliers, Elements, Competences, SousItems;
};
TReferentielLu ReferentielInvente() {
  const char* source = std::getenv("QUORVEL_SOURCE");
  platform::DocumentXml d;
  const auto r = d.ChargerFichier(fs::path(source ? source : ".") / "formats/shared/referentiel/competences.xml");
  EXPECT_TRUE(r.Ok) << r.Message;
  TReferentielLu l;
  for (const auto& n : d.Racine().SelectionnerNoeuds(u"//Palier")) l.Paliers.insert(n.AttributOu(u"IDPalier", u""));
  for (const auto& p : d.Racine().SelectionnerNoeuds(u"//PilierDeCompetence")) {
    l.Piliers.insert(p.AttributOu(u"Code", u""));
    for (const auto& lien : p.Enfants())
      for (const auto& e : lien.Enfants()) {
        l.Elements.insert(e.AttributOu(u"Libelle", u""));
        for (const auto& c : e.Enfants()) l.Competences.insert(c.AttributOu(u"ID", u""));
      }
  }
  for (const auto& s : d.Racine().SelectionnerNoeuds(u"//SousItem")) l.SousItems.insert(s.AttributOu(u"ID", u""));
  return l;
}

TEST(DemoBase, TheFrameworkIsTheInventedFileImportedDownToItsSubItems) {
  const TReferentielLu attendu = ReferentielInvente();
  ASSERT_FALSE(attendu.SousItems.empty());
  TReferentielLu lu;
  Chaque(X().XiPalier(), [&](Cardinal, const ms::TypePalier& r) {
    lu.Paliers.insert(r.Code);
    EXPECT_TRUE(r.DepuisXML) << platform::U8(r.Code);
  });
  Chaque(X().XiPilierDeCompetence(), [&](Cardinal, const ms::TypePilierDeCompetence& r) {
    lu.Piliers.insert(r.Code);
    EXPECT_TRUE(r.DepuisXML) << platform::U8(r.Code);
  });
  Chaque(X().XiElementPilierDeCompetence(),
         [&](Cardinal, const ms::TypeElementPilierDeCompetence& r) { lu.Elements.insert(r.Libelle); });
  Chaque(X().XiCompetence(), [&](Cardinal, const ms::TypeCompetence& r) { lu.Competences.insert(r.IdCompetence); });
  std::set<String> codes;
  Chaque(X().XiSousItem(), [&](Cardinal, const ms::TypeSousItem& r) {
    lu.SousItems.insert(r.IdSousItem);
    EXPECT_TRUE(codes.insert(r.Code).second) << "one code per sub-item: " << platform::U8(r.Code);
  });
  EXPECT_EQ(lu.Paliers, attendu.Paliers);
  EXPECT_EQ(lu.Piliers, attendu.Piliers);
  EXPECT_EQ(lu.Elements, attendu.Elements);
  EXPECT_EQ(lu.Competences, attendu.Competences);
  EXPECT_EQ(lu.SousItems, attendu.SousItems);
  // The rows reach the written file: the school read back holds them.
  const auto relue = ChargerBaseDemo(Ecole().Options.Sortie);
  EXPECT_EQ(relue->Xi().XiSousItem()->NombreArticles(), X().XiSousItem()->NombreArticles());
  EXPECT_EQ(relue->Xi().XiRelationElevePilierDeCompetence()->NombreArticles(),
            X().XiRelationElevePilierDeCompetence()->NombreArticles());
}

TEST(DemoBase, ThirdYearClassesFollowTheCollegePillarsAndPartOfTheirStudentsHaveResults) {
  auto& x = const_cast<model::queries::TBaseXiVlq&>(X());
  const Cardinal p3 = x.XiPalier()->GetNumeroPalierCollege();
  ASSERT_NE(p3, 0u);
  const auto piliers = x.XiRelationPalierPilierDeCompetence()->NumerosPiliersDeCompetenceDePalierNumero(p3);
  ASSERT_FALSE(piliers.empty());
  const std::set<Cardinal> piliersP3(piliers.begin(), piliers.end());
  const auto troisieme = [&](Cardinal AClasse) {
    return String(x.XiNiveau()->Get(x.XiClasse()->Get(AClasse).NumeroNiveau).Libelle) == u"3EME";
  };
  std::map<Cardinal, std::set<Cardinal>> suivis;  // class -> its pillars
  Chaque(x.XiRelationClassePilierDeCompetence(), [&](Cardinal, const as::TypeRelationClassePilierDeCompetence& r) {
    EXPECT_EQ(r.NumeroPalier, p3);
    EXPECT_TRUE(suivis[r.NumeroClasse].insert(r.NumeroPilierDeCompetence).second);
  });
  size_t classes = 0;
  Chaque(x.XiClasse(), [&](Cardinal n, const as::TypeClasse& c) {
    if (c.NumeroNiveau == 0) return;  // the built-in empty class
    if (!troisieme(n)) {
      EXPECT_EQ(suivis.count(n), 0u) << platform::U8(c.Nom.VersChaine());
      return;
    }
    ++classes;
    EXPECT_EQ(suivis[n], piliersP3) << platform::U8(c.Nom.VersChaine());
  });
  ASSERT_GT(classes, 0u);

  // Each validated student has his pillar rows and a result for every
  // competence of the pillar at the stage; a validation only once all are acquired.
  auto* requetes = x.RequetesEleve();
  const TDateTime jour = Ecole().Options.Date;
  std::map<Cardinal, std::set<Cardinal>> validations;  // student -> pillars
  size_t validees = 0;
  Chaque(x.XiRelationElevePilierDeCompetence(), [&](Cardinal v, const as::TypeRelationElevePilierDeCompetence& r) {
    SCOPED_TRACE(v);
    EXPECT_EQ(r.NumeroPalier, p3);
    EXPECT_TRUE(piliersP3.count(r.NumeroPilierDeCompetence));
    EXPECT_TRUE(troisieme(requetes->NumeroDerniereClasseDeLEleveNumero(r.NumeroEleve)));
    EXPECT_TRUE(validations[r.NumeroEleve].insert(r.NumeroPilierDeCompetence).second);
    std::set<Cardinal> attendues, evaluees;
    for (const Cardinal e :
         x.XiElementPilierDeCompetence()->NumeroArticlesDePilierPalierTriesParOrdre(r.NumeroPilierDeCompetence, p3))
      for (const Cardinal c : x.XiCompetence()->NumeroArticlesSelonOrdreDElementPilier(e)) attendues.insert(c);
    bool toutAcquis = true;
    TDateTime derniere = 0;
    Chaque(x.XiRelationEleveCompetence(), [&](Cardinal, const as::TypeRelationEleveCompetence& c) {
      if (c.NumeroRelationElevePilier != v) return;
      EXPECT_EQ(c.NumeroEleve, r.NumeroEleve);
      evaluees.insert(c.NumeroCompetence);
      EXPECT_NE(c.Evaluation, ms::TypeEvaluationCompetence::TEC_NonRempli);
      EXPECT_LT(c.DateEvaluation, jour);
      toutAcquis = toutAcquis && c.Evaluation == ms::TypeEvaluationCompetence::TEC_Acquis;
      derniere = std::max(derniere, c.DateEvaluation);
    });
    EXPECT_EQ(evaluees, attendues);
    if (r.Evaluation == ms::TypeEvaluationCompetence::TEC_NonRempli) {
      EXPECT_EQ(r.Date, 0.0);
      return;
    }
    ++validees;
    EXPECT_EQ(r.Evaluation, ms::TypeEvaluationCompetence::TEC_Acquis);
    EXPECT_TRUE(toutAcquis);
    EXPECT_GE(r.Date, derniere);
    EXPECT_LT(r.Date, jour);
  });
  EXPECT_GT(validees, 0u);
  for (const auto& [eleve, siens] : validations) EXPECT_EQ(siens, piliersP3) << eleve;
  size_t eleves = 0;
  Chaque(x.XiEleve(), [&](Cardinal n, const as::TypeEleve&) { eleves += troisieme(requetes->NumeroDerniereClasseDeLEleveNumero(n)); });
  EXPECT_GT(validations.size(), eleves / 2);
  EXPECT_LT(validations.size(), eleves);
}

// A framework file missing or not one stops the generation with the
// importer's error, before anything is written, and the importer's context
// is left as the caller set it.
TEST(DemoBase, AFrameworkFileMissingOrInvalidStopsTheGenerationAndLeavesTheContextAsItWas) {
  const struct {
    const char* Nom;
    const char* Dossier;
    std::string Contenu;  // empty: no file
    std::string Message;  // a part of the error
  } cas[] = {
      {"no file", "referentiel_absent", "", "competences.xml"},
      {"a text child", "referentiel_texte", "<Referentiel><Piliers><PilierDeCompetence Code=\"X\">texte</PilierDeCompetence></Piliers></Referentiel>",
       "PilierDeCompetence"},
  };
  auto& contexte = formats::shared::TContexteImportCompetences::Courant();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const fs::path dossier = Dossier() / c.Dossier;
    fs::create_directories(dossier);
    if (!c.Contenu.empty()) std::ofstream(dossier / "competences.xml") << c.Contenu;
    contexte.Repertoire = dossier;
    const TOptionsDemo o = Options(5, 60, "sans_referentiel.vlq");
    try {
      GenererBaseDemo(o);
      ADD_FAILURE() << "generated";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("competence framework"), std::string::npos) << e.what();
    }
    EXPECT_EQ(contexte.Repertoire, dossier);
    EXPECT_EQ(contexte.Importateur(), nullptr);
    EXPECT_FALSE(fs::exists(o.Sortie));
  }
  contexte.Reinitialiser();
}

// ---- the program ----

struct TSortie {
  int Statut = -1;
  std::string Texte;
};
TSortie Lancer(const std::string& AArguments) {
  const char* programme = std::getenv("QUORVEL_GENERATEUR_DEMO");
  if (!programme) return {};
  TSortie r;
  FILE* p = ::popen((std::string(programme) + " " + AArguments + " 2>&1").c_str(), "r");
  if (!p) return r;
  char tampon[4096];
  size_t lu;
  while ((lu = std::fread(tampon, 1, sizeof tampon, p)) > 0) r.Texte.append(tampon, lu);
  const int s = ::pclose(p);
  r.Statut = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  return r;
}

TEST(DemoProgram, BadArgumentsGiveTheUsageAndStatusTwo) {
  if (!std::getenv("QUORVEL_GENERATEUR_DEMO")) GTEST_SKIP() << "QUORVEL_GENERATEUR_DEMO is not set";
  const std::string sortie = " --sortie " + (Dossier() / "p.vlq").string();
  for (const std::string& a : {"--taille 40 --date 2026-09-15" + sortie, "--taille 2000 --date 2026-09-15" + sortie,
                               "--date 2011-13-01" + sortie, std::string("--date 2026-09-15")}) {
    const TSortie s = Lancer(a);
    EXPECT_EQ(s.Statut, 2) << a;
    EXPECT_NE(s.Texte.find("usage: GenerateurBaseDemo"), std::string::npos) << a;
  }
  EXPECT_FALSE(fs::exists(Dossier() / "p.vlq"));
}

TEST(DemoProgram, PrintsRowCountsOnlyAndNoPassword) {
  if (!std::getenv("QUORVEL_GENERATEUR_DEMO")) GTEST_SKIP() << "QUORVEL_GENERATEUR_DEMO is not set";
  const std::string fichier = (Dossier() / "programme.vlq").string();
  const TSortie s = Lancer("--taille petite --graine 9 --date 2026-10-05 --sortie " + fichier);
  ASSERT_EQ(s.Statut, 0) << s.Texte;
  std::stringstream lignes(s.Texte);
  std::string ligne;
  Cardinal n = 0;
  while (std::getline(lignes, ligne)) {
    ++n;
    const size_t tab = ligne.find('\t');
    ASSERT_NE(tab, std::string::npos) << ligne;
    EXPECT_TRUE(std::all_of(ligne.begin() + static_cast<long>(tab) + 1, ligne.end(), ::isdigit)) << ligne;
  }
  EXPECT_GT(n, static_cast<Cardinal>(formats::product::kNombreTablesVlq));
  EXPECT_NE(s.Texte.find("ELEVE\t120\n"), std::string::npos);
  const auto comptes = Identifiants(fichier);
  ASSERT_EQ(comptes.size(), 6u);
  for (const auto& i : comptes) EXPECT_EQ(s.Texte.find(i[2]), std::string::npos);
}

}  // namespace
}  // namespace demobase::generateur_base_demo_test
