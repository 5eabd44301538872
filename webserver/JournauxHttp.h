#pragma once
// The server's dated journals. Each journal writes under the data folder's
// "Journaux", one folder per month "yyyy-mm", one file per day:
// <prefix>yyyy-mm-dd<file name>. A file over the size limit is continued in
// "<name>-2", "-3"..., and the files of one day together stay under a total
// (ten files' worth unless set): lines beyond it are dropped. Lines quote requests: every journal escapes control
// characters (and markup in the XML and HTML ones), so a client can neither
// forge a line nor inject markup.
#include <filesystem>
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
  void SetActif(bool AActif) override { FActif = AActif; }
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
  std::filesystem::path FichierDuJour(core::TDateTime ADate, uintmax_t& ATotal) const;
  core::Integer FTailleMaxMo;
  core::Integer FTailleTotaleMaxMo = -1;  // -1: ten times FTailleMaxMo
  bool FModifiableADistance;
  bool FActif = true;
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
