#pragma once
// The application's journals. Every journal file lives under the journals
// folder (the data folder's "Journaux"), in a month folder "yyyy-mm", one
// file a day named "yyyy-mm-dd <journal>.<ext>". The date comes from the
// injected clock at each entry: the first entry after midnight opens the
// next day's file. Each entry is flushed as it is written, so a stop (or a
// crash) loses nothing already traced.
//
//   TCustomJournal          named text journal (GetJournal, SetActif, Tracer)
//   TTraceSimple            named traces with a level (Tracer, FormatterEtTracer)
//   TJournalEvenementsHTML  HTML journal of events by category and level
//   TJournauxEvenements     IJournauxEvenements: hands an event to the HTML
//                           journal and to syslog (in place of the event log)
//
// Main thread only, as the rest of the application.
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/InterfacesApplication.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace app {

// The folder of every journal; set by the application at start-up (the
// default is "Journaux" under the current folder).
void DefinirRepertoireJournaux(const std::filesystem::path& ARepertoire);
std::filesystem::path RepertoireJournaux();
// "<journaux>/yyyy-mm/yyyy-mm-dd <nom><extension>" for the date given.
// ARacine empty: the journals folder.
std::filesystem::path CheminJournalDuJour(core::StringView ANom, core::StringView AExtension, core::TDateTime ADate,
                                          const std::filesystem::path& ARacine = {});

// Text forms of Format-like patterns: "%s", "%d", "%u", "%x", "%f", "%.2f",
// "%%" and indexed "%0:s"; a missing argument leaves the marker as it is.
using TypeArgumentFormat = std::variant<core::Int64, double, core::String>;
core::String FormaterTexte(core::StringView AFormat, const std::vector<TypeArgumentFormat>& AArguments);

// One day's file, reopened on the next day.
class TFichierJournalQuotidien {
 public:
  // ARacine empty: the journals folder of the moment.
  TFichierJournalQuotidien(core::String ANom, core::String AExtension, std::filesystem::path ARacine = {})
      : FNom(std::move(ANom)), FExtension(std::move(AExtension)), FRacine(std::move(ARacine)) {}
  ~TFichierJournalQuotidien();
  // Appends the bytes to the file of the clock's day (AEntete first when
  // the file is new); false when it cannot be written.
  bool Ecrire(const std::string& AOctets, const std::string& AEntete = {});
  void Fermer();
  void Vider();
  std::filesystem::path CheminCourant() const { return FChemin; }
  void SetFichierFixe(const std::filesystem::path& AFichier) {
    Fermer();
    FFichierFixe = AFichier;
  }

 private:
  core::String FNom, FExtension;
  std::filesystem::path FRacine;
  std::filesystem::path FFichierFixe;
  std::filesystem::path FChemin;
  std::FILE* FFichier = nullptr;
};

class TCustomJournal : public core::TObject {
 public:
  explicit TCustomJournal(core::String ANom);
  ~TCustomJournal() override;

  // The journal of that name, made (of class J) on first use; the registry
  // owns it until LibererJournaux.
  template <class J = TCustomJournal>
  static J& GetJournal(const core::String& ANom) {
    TCustomJournal* j = Chercher(ANom);
    if (!j) j = &Enregistrer(std::make_unique<J>(ANom));
    return dynamic_cast<J&>(*j);
  }
  // Closes and frees every registered journal (at shut-down, and in tests).
  static void LibererJournaux();
  // Flushes every registered journal's file.
  static void ViderTampons();

  void SetActif(bool AValeur) { FActif = AValeur; }
  bool GetActif() const { return FActif; }
  const core::String& Nom() const { return FNom; }

  // One entry: "hh:nn:ss.zzz " and the text; an empty text gives an empty line.
  void Tracer(core::StringView ATexte);
  // The same under a category: "hh:nn:ss.zzz [categorie] texte".
  void Tracer(core::StringView ACategorie, core::StringView ATexte);
  // While it lives, the texts traced are indented by two more spaces: the
  // lines of what a traced step does come under it.
  class TRetrait {
   public:
    explicit TRetrait(TCustomJournal& AJournal) : FJournal(AJournal) { FJournal.FRetrait += 2; }
    ~TRetrait() { FJournal.FRetrait -= 2; }
    TRetrait(const TRetrait&) = delete;
    TRetrait& operator=(const TRetrait&) = delete;

   private:
    TCustomJournal& FJournal;
  };
  std::filesystem::path CheminCourant() const { return FFichier.CheminCourant(); }
  // A fixed file instead of the daily ones (empty: back to daily files).
  void SetFichierFixe(const std::filesystem::path& AFichier) { FFichier.SetFichierFixe(AFichier); }

 protected:
  void EcrireLigne(const std::string& ALigneUtf8);
  core::String FNom;
  bool FActif = true;
  size_t FRetrait = 0;
  TFichierJournalQuotidien FFichier;

 protected:
  static TCustomJournal* Chercher(const core::String& ANom);

 private:
  static TCustomJournal& Enregistrer(std::unique_ptr<TCustomJournal> AJournal);
};

// Named traces with a level: level 0 (the default) writes nothing. The
// class operations reach a trace by its name; an unknown name writes nothing.
class TTraceSimple : public TCustomJournal {
 public:
  explicit TTraceSimple(core::String ANom) : TCustomJournal(std::move(ANom)) { FActif = false; }
  // Makes (or finds) the trace of that name; AFichier, when given, is the
  // file it appends to instead of its daily file.
  static TTraceSimple& Create(const core::String& ANom, const std::filesystem::path& AFichier = {});
  static TTraceSimple* Trouver(const core::String& ANom);
  void Activer(core::Integer ANiveau) {
    FNiveau = ANiveau;
    FActif = ANiveau > 0;
  }
  core::Integer Niveau() const { return FNiveau; }

  static void Tracer(const core::String& ANom, core::StringView ATexte);
  static void FormatterEtTracer(const core::String& ANom, core::StringView AFormat,
                                const std::vector<TypeArgumentFormat>& AArguments);

 private:
  core::Integer FNiveau = 0;
};

// Event journal in HTML: categories declared with an activation level; an
// event is written when its category's activation level reaches its level.
class TJournalEvenementsHTML : public core::TObject {
 public:
  // ARepertoire empty: the journals folder.
  TJournalEvenementsHTML(const std::filesystem::path& ARepertoire, core::String ANomJournal, core::String ASousRepertoire);
  ~TJournalEvenementsHTML() override;

  struct TypeCategorie {
    core::Integer Identifiant = 0;
    core::String Nom;
    core::Integer NiveauActivation = 1;
    core::Integer NiveauMaximum = 1;
    bool Obligatoire = false;
    core::String Description;
  };
  void DeclarerCategorie(const TypeCategorie& ACategorie);
  // Undeclared categories are written at level 1.
  bool AjouterEvenement(core::StringView ACategorie, core::StringView APriorite, core::Integer ANiveau,
                        core::StringView AMessage, core::StringView ATitre);
  // Copies today's journal into a temporary ".html" file and gives its path
  // (there is no desktop to open it on); empty when there is no journal yet.
  std::filesystem::path Afficher() const;
  std::filesystem::path NomFichier() const;
  std::string Contenu() const;
  void SetActif(bool AValeur) { FActif = AValeur; }
  bool GetActif() const { return FActif; }

 private:
  core::String FNomJournal;
  std::map<core::String, TypeCategorie> FCategories;
  bool FActif = true;
  std::unique_ptr<TFichierJournalQuotidien> FFichier;
};

using core::IJournauxEvenements;
using core::kPrioriteAnomalie;
using core::kPrioriteAvertissement;
using core::kPrioriteInformations;

class TJournauxEvenements : public core::TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  // ANomProgramme names the syslog records and the HTML journal.
  TJournauxEvenements(core::String ANomProgramme, bool AAvecSyslog);
  ~TJournauxEvenements() override;

  void AjouterEvenement(core::StringView ASource, core::StringView APriorite, core::Integer ANiveau,
                        core::StringView ADetail, core::StringView ATitre) override;
  std::filesystem::path NomFichierJournal(core::Integer AIndex) override;
  std::string ContenuJournal(core::Integer AIndex) override;
  TJournalEvenementsHTML& JournalHTML() { return *FHtml; }
  void SetSyslogActif(bool AValeur) { FAvecSyslog = AValeur; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  std::unique_ptr<TJournalEvenementsHTML> FHtml;
  bool FAvecSyslog;
};

}  // namespace app
