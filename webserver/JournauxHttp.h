#pragma once
// The server's dated journals. Each journal writes under the data folder's
// "Journaux", one folder per month "yyyy-mm", one file per day:
// <prefix>yyyy-mm-dd<file name>. A file over the size limit is continued in
// "<name>-2", "-3"..., and the files of one day together stay under a total
// (ten files' worth unless set): lines beyond it are dropped. Lines quote requests: every journal escapes control
// characters (and markup in the XML and HTML ones), so a client can neither
// forge a line nor inject markup.
//
// A journal keeps its file open between lines: a request line costs one
// fstat and one write, not a folder walk and an open. The held file is
// given up when the rules name another one (the day changed, the file
// reached its size limit, the data folder was set again), when fstat says
// it was deleted (no link left), when a check of its name at most once a
// second (monotonic ticks) finds another file there (renamed or replaced
// under it), when a write fails, and when the journal is deactivated or
// destroyed. The size comes from fstat of the held descriptor, so a file
// truncated or grown by someone else is still continued where it ends.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"

namespace webserver {

class IAdministrationJournal {
 public:
  virtual ~IAdministrationJournal() = default;
  virtual core::String GetNom() const = 0;
  virtual bool GetActif() const = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual core::Integer GetTailleMaxMo() const = 0;
  virtual bool GetModifiableADistance() const = 0;
  virtual std::filesystem::path GetFichierCourant() const = 0;
};

class TJournalHttp : public IAdministrationJournal {
 public:
  TJournalHttp(core::StringView ANomTrace, core::StringView ANomFichier, core::Integer ATailleMaxMo,
               bool AModifiableADistance, core::StringView APrefixe);
  ~TJournalHttp() override;
  TJournalHttp(const TJournalHttp&) = delete;
  TJournalHttp& operator=(const TJournalHttp&) = delete;

  // The data folder for every journal (the application sets it at start-up).
  static void SetDossierDonnees(const std::filesystem::path& ADossier);
  static std::filesystem::path DossierDonnees();
  // The journals alive, for the administration pages.
  static std::vector<IAdministrationJournal*> Journaux();

  // One line stamped with the time; ignored while inactive.
  void Ecrire(core::StringView ALigne);
  // The same from UTF-8 (valid, as TexteUtf8 gives it): the request journal
  // builds its line from the request's bytes and never widens it.
  void EcrireUtf8(std::string_view ALigne);

  core::String GetNom() const override { return FNomTrace; }
  bool GetActif() const override { return FActif; }
  void SetActif(bool AActif) override;
  core::Integer GetTailleMaxMo() const override { return FTailleMaxMo; }
  bool GetModifiableADistance() const override { return FModifiableADistance; }
  std::filesystem::path GetFichierCourant() const override;
  std::filesystem::path FichierDuJour(core::TDateTime ADate) const;
  // 0 (or no size limit) leaves a day's journal unbounded.
  core::Integer GetTailleTotaleMaxMo() const { return FTailleTotaleMaxMo >= 0 ? FTailleTotaleMaxMo : 10 * FTailleMaxMo; }
  void SetTailleTotaleMaxMo(core::Integer AMo) { FTailleTotaleMaxMo = AMo; }

 protected:
  virtual std::string Debut() const { return {}; }
  // The line as written, from the time and the text, both UTF-8.
  virtual std::string Ligne(std::string_view AHeure, std::string_view ATexte) const = 0;
  // Kept at the end of the file, lines go before it (a closing tag).
  virtual std::string Fin() const { return {}; }

 private:
  core::String FNomTrace, FNomFichier, FPrefixe;
  // ATotalAvant: the size of the day's files before the one named.
  std::filesystem::path FichierDuJour(core::TDateTime ADate, uintmax_t& ATotalAvant) const;
  // The held file still is the one a line goes to; ATaille is its size.
  bool FichierTenuValide(int AJour, uint64_t ATicksMs, uint64_t& ATaille);
  bool OuvrirFichier(core::TDateTime ADate, int AJour, uint64_t ATicksMs, uint64_t& ATaille);
  void FermerFichier();
  core::Integer FTailleMaxMo;
  core::Integer FTailleTotaleMaxMo = -1;  // -1: ten times FTailleMaxMo
  bool FModifiableADistance;
  std::atomic<bool> FActif{true};

  // The held file; all of it under FVerrou, so that lines of two threads
  // never mix.
  std::mutex FVerrou;
  int FDescripteur = -1;
  bool FLisible = false;  // opened for reading too: its tail can be read
  std::filesystem::path FChemin;
  int FJour = 0;                   // yyyymmdd of the held file
  uint64_t FGenerationDossier = 0;  // of the data folder it was opened under
  uint64_t FVerifieMs = 0;          // ticks of the last check of its name
  uintmax_t FTotalAvant = 0;        // the day's files before it
  // The size it had after our last write and whether it then ended with
  // Fin(): while the size is unchanged the tail need not be read again.
  uint64_t FTailleConnue = UINT64_MAX;
  bool FFinConnue = false;
  std::string FDebut, FFin;  // Debut() and Fin(), taken at open
};

class TJournalHttpXml : public TJournalHttp {
 public:
  TJournalHttpXml(core::StringView ANomTrace, core::StringView ANomFichier, core::StringView ABaliseRacine,
                  core::StringView ANomXsl, core::Integer ATailleMaxMo, bool AModifiableADistance,
                  core::StringView APrefixe);

 protected:
  std::string Debut() const override;
  std::string Ligne(std::string_view AHeure, std::string_view ATexte) const override;
  std::string Fin() const override;

 private:
  core::String FRacine, FXsl;
};

class TJournalHttpHtml : public TJournalHttp {
 public:
  TJournalHttpHtml(core::StringView ANomTrace, core::StringView ANomFichier, core::StringView AEntete,
                   core::StringView APied, core::Integer ATailleMaxMo, bool AModifiableADistance,
                   core::StringView APrefixe);
  // The head of the page; with ARequete, the table of requests opens.
  core::String ComposerDebutPageLog(bool ARequete) const;

 protected:
  std::string Debut() const override;
  std::string Ligne(std::string_view AHeure, std::string_view ATexte) const override;
  std::string Fin() const override;

 private:
  core::String FEntete, FPied;
};

// The application trace: plain text lines, indented by Indenter/Desindenter.
class TJournalHttpPeriodiqueSimple : public TJournalHttp {
 public:
  TJournalHttpPeriodiqueSimple(core::StringView ANomTrace, core::StringView ANomFichier, core::Integer ATailleMaxMo = 10,
                               bool AModifiableADistance = false, core::StringView APrefixe = u"");
  void Tracer(core::StringView ATexte) { Ecrire(ATexte); }
  // "%s" and "%d" take the next value; "%%" is "%".
  void FormatterEtTracer(core::StringView AFormat, const std::vector<core::String>& AValeurs);
  void Indenter() { FIndentation += 2; }
  void Desindenter() { FIndentation = FIndentation >= 2 ? FIndentation - 2 : 0; }
  core::Integer Indentation() const { return FIndentation; }

 protected:
  std::string Ligne(std::string_view AHeure, std::string_view ATexte) const override;

 private:
  core::Integer FIndentation = 0;
};

// The daily TCP/IP trace: "trace" folder of the program's folder (the data
// folder's when the program's is read-only), file yyyy-mm-dd"tcpip.trace"
// whose first line holds the date.
class TTraceTcpIp {
 public:
  static void SetDossiers(const std::filesystem::path& AProgramme, const std::filesystem::path& ADonnees);
  static void SetActif(bool AActif);
  static void Tracer(core::StringView ATexte);
  static std::filesystem::path FichierDuJour(core::TDateTime ADate);
};

}  // namespace webserver
