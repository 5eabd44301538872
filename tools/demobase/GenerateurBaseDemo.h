#pragma once
// The demo-base generator: a plausible invented school, deterministic from
// a seed, made through the tables' own client-server creations on a product
// base without persistence, then written as the product's stored base.
//
// Options (the program's command line, also what the tests build):
//   --graine N           the seed (64-bit, default 1)
//   --taille T           petite (120 students, one class per level from
//                        "6EME" to "3EME"), moyenne (600, lower secondary),
//                        grande (1 500, adding "2NDE" to "TERMINALE"), or a
//                        number of students from 60 to 1 500
//   --date AAAA-MM-JJ    the generation day: it fixes the school year (from
//                        August on, the year that starts then) and every
//                        date the tables read from the clock
//   --sortie FICHIER     the base file (".vlq"); the credentials go beside
//                        it, in FICHIER without extension + ".identifiants"
//   --secrets-de-test    passwords derived from the seed, the credentials
//                        file saying so (for the end-to-end tests)
//   --couverture         one more row in every table the school leaves empty
//
// Determinism: every decision comes from TAleaDemo. During a generation the
// process clock is a fixed clock at noon of --date, the non-secret random
// source and the encodings' prefixes are seeded, and only passwords (without
// --secrets-de-test) come from the platform's secret source. Two runs with the
// same options give byte-identical files under --secrets-de-test, and
// otherwise differ only in the 28-byte password fields and the credentials.
//
// School life: absence reasons, absences (half-days, hours, whole days,
// at most one open since this morning), lateness and sport exemptions; the
// twelve built-in media, the students' regimes with meal absences of
// half-boarders, one follow-up per absence and per lateness, contacts with
// families over the twelve media; the behaviour motives, the built-in kinds
// of punishment and sanction, detentions held on Saturdays (some on three,
// a few sessions postponed), exclusions from lessons, warnings and a
// temporary exclusion, and a file for each punishment whose motive requires
// one.
// History: the previous school year of every student above the first
// level, in the base's class of the level below with this year's subjects
// and teachers: a father row per student and meta-subject holding the
// averages, and a son naming the teacher.
// Competences: the invented framework file of the source tree
// (formats/shared/referentiel), imported down to its sub-items through the
// framework's services; the third-year classes follow the pillars of the
// college stage, and about two students in three of them have a result for
// each of those pillars' competences, some a validated pillar.
// Guidance: a small invented catalogue open from the third year (paths with
// their kind of move, specialties, option sets, three high schools offering
// them); the third-year classes' first wish entry is open on --date, and about
// one third-year student in two, every one of the demo family, has the
// family's two wishes of it.
// Internships: the third year's observation week in three companies, each
// with a tutor who logs in to the company space, every third-year student
// placed, followed by his tutor and his French teacher.
// Inspection: one discipline per subject, and an inspector of French.
// Brevet: the third year sits the diploma, a test per subject, and its
// classes publish the record.
// Canteen and agenda: a published lunch on every school day; each class's
// council at the end of every trimester, the open day (with its programme
// as a link) and this week's parents' meeting, each on a day of its own,
// addressed to the classes, their teachers, the school-life office's demo
// account and the inspector, as the open day's news item is.
// National numbers: every student has one.
// Web: the teacher profiles' web block gives the rights a teacher uses in
// class (marks, homework, roll call, files, appraisals, internships and
// competences); the parents' and students' spaces publish their results,
// school life and account tabs. The demo accounts: "professeur",
// "personnel", "eleve", "parent", "entreprise" and "inspecteur".
// Stages left out: none.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace model::queries {
class TBaseXiVlq;
}
namespace formats::product {
class TNetBaseVlq;
}
namespace basefiles {
class TVlqNetBaseServeurHttp;
}

namespace demobase {

using core::Cardinal;
using core::String;
using core::TDateTime;

struct TOptionsDemo {
  uint64_t Graine = 1;
  Cardinal NombreEleves = 600;
  TDateTime Date = 0;  // 0: the options' parser refuses it
  std::string Sortie;
  bool SecretsDeTest = false;
  bool Couverture = false;
};

// Parses the command line (argv[0] excluded). On a bad argument, nullopt and
// AErreur says why (the program prints the usage and exits with status 2).
std::optional<TOptionsDemo> LireOptions(const std::vector<std::string>& AArguments, std::string& AErreur);
std::string Usage();
// "petite", "moyenne", "grande" or 60..1500; 0 otherwise.
Cardinal TailleDepuisTexte(const std::string& ATexte);
// "AAAA-MM-JJ" of a real day; 0 otherwise.
TDateTime DateDepuisTexte(const std::string& ATexte);

// One demo account, in the clear: only for the credentials file.
struct TIdentifiantDemo {
  std::string Espace;  // "professeur", "parent", "eleve", "personnel"
  String Nom;
  String Login;
  String MotDePasse;
};

// The generated school: the in-memory base, the web server's base object
// attached to it (the stored product base), and the demo accounts.
class TBaseDemo {
 public:
  TBaseDemo();
  ~TBaseDemo();
  TBaseDemo(const TBaseDemo&) = delete;
  TBaseDemo& operator=(const TBaseDemo&) = delete;

  model::queries::TBaseXiVlq& Xi() const { return *FXi; }
  formats::product::TNetBaseVlq& Net() const;
  const std::vector<TIdentifiantDemo>& Identifiants() const { return FIdentifiants; }
  const std::vector<std::string>& EtapesOmises() const { return FEtapesOmises; }
  // The school's documents its external-file rows name: kind, path under
  // the kind's folder, bytes.
  struct TDocument {
    Cardinal Genre;
    String Chemin;
    std::string Octets;
  };
  const std::vector<TDocument>& Documents() const { return FDocuments; }
  // Table name -> rows, in the stored base's table order.
  std::vector<std::pair<String, Cardinal>> NombresDeLignes() const;

 private:
  friend class TGenerateur;
  std::unique_ptr<model::queries::TBaseXiVlq> FXi;
  std::unique_ptr<basefiles::TVlqNetBaseServeurHttp, core::TLibereur> FNet;
  std::vector<TIdentifiantDemo> FIdentifiants;
  std::vector<std::string> FEtapesOmises;
  std::vector<TDocument> FDocuments;
};

// Builds the school. Throws on a table's refusal (a fault of the generator).
std::unique_ptr<TBaseDemo> GenererBaseDemo(const TOptionsDemo& AOptions);

// Writes the base to AOptions.Sortie, the credentials beside it (mode
// 0600) and the school's documents in "fichiers_externes/<kind>/" beside
// it, where the database server reads its external files. Throws
// std::runtime_error when a file cannot be written.
void EnregistrerBaseDemo(TBaseDemo& ABase, const TOptionsDemo& AOptions);
// The credentials file of a base file.
std::string CheminIdentifiants(const std::string& ASortie);

// A stored base read back into a fresh base object, as the web server will;
// throws std::runtime_error when the load gives any warning or conversion.
std::unique_ptr<TBaseDemo> ChargerBaseDemo(const std::string& AFichier);

}  // namespace demobase
