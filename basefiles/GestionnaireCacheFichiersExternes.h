#pragma once
// The web server's cache of a base's external files (letters, attached
// documents, category pictures): it keeps a local copy of every file whose
// kind is to be synchronised, at the row's full path, checks the copies after
// each load, downloads from the database server, in chunks of 64 KiB, every
// copy that is missing or out of date, and follows the changes broadcast on
// the external-files table. Main thread only, driven by a 1000 ms timer on
// the platform loop; the clock is the injected one (platform/Horloge.h).
//
// - Start (after each load): every file of a synchronised kind joins the
//   work list "to analyse" (entries already there keep their state, errors
//   and priority); the timer runs exactly when some kind is synchronised.
// - Tick (none while the database server is in exclusive mode): one step of
//   the downloader, then at most 10 analyses. An analysis compares size and
//   MD5: in step, the entry goes; out of step, the copy is deleted and the
//   entry goes "to transfer"; unreadable, an error is counted.
// - Downloader, one file at a time, the highest priority then the oldest
//   first: each order asks for 65536 bytes from the size received so far,
//   with a new GUID per download; an answer of another file or GUID is
//   dropped. The whole content is written through the external-files
//   service (antivirus included); no answer for 60 seconds, a refused
//   answer, or a write that raises counts an error and frees the downloader.
//   A chunk that would take the content past the row's size, or an empty
//   chunk while content is missing, is a failed transfer too.
// - Errors: the 21st failed analysis or the 6th failed transfer drops the
//   entry; a file the server reports missing or out of step is dropped at
//   once.
// - Broadcasts: a creation joins "to transfer"; a modification of the
//   content abandons its download, deletes the copy and sets it to transfer;
//   a rename moves the copy; a deletion removes entry and copy.
//
// The journal ("JournalCache", HTML, in the folder named after the base file
// under the user's data folder) exists only when the "Session" setting
// "JournalCacheFichiersExternes" gives "Analyse" and "TacheDeFond" levels
// adding up to more than 0; it names files by their relative path, never a
// content.
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "core/Flux.h"
#include "core/FluxSerialisable.h"
#include "core/ObjetInterfacable.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "objectdb/OrdresReseau.h"
#include "objectdb/Publisher.h"
#include "objectdb/TablesTypees.h"
#include "platform/BoucleEvenements.h"

namespace objectdb {
class TBaseXi;
}
namespace app {
class TJournalEvenementsHTML;
}

namespace basefiles {

using core::Cardinal;
using core::Int64;
using core::Integer;
using core::String;
using core::TRef;
using model::shared::TypeCompteRenduActionFichierExterne;

struct IGestionnaireCacheFichiersExternes : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{F621DE06-3C13-4CC2-B046-EB62A825036A}");
  // A chunk answer arrived for an external file (its persistent Ident).
  virtual void NotificationArriveeFlux(Cardinal AIdentFichierExterne, const core::TGUID& AGuidSession,
                                       Integer ACompteRendu, core::TStream* AStream) = 0;
  virtual void RendrePrioritaireTelechargementFichierExterne(Cardinal ANumeroFichierExterne, Integer APriorite) = 0;
  virtual bool JournalActif() = 0;
  virtual void AfficherJournal() = 0;
};

// The name of a report code ("CRFEX_FichierVerrouille"); a value past the
// last code reads as CRFEX_ErreurIndetermine.
String NomCompteRendu(TypeCompteRenduActionFichierExterne ACompteRendu);

// ---- the journal ----

inline constexpr char16_t kCategorieAnalyse[] = u"Analyse";
inline constexpr char16_t kCategorieTacheDeFond[] = u"TacheDeFond";

class TJournalCacheFichiersExternes {
 public:
  // The levels of the setting's text ("Analyse=2,TacheDeFond=1"): 0 when
  // absent or not a number.
  static void LireNiveaux(const String& AReglage, Integer& AAnalyse, Integer& ATacheDeFond);
  // The journal of that base file, or none when the levels add up to 0.
  static std::unique_ptr<TJournalCacheFichiersExternes> Creer(const String& ANomBase, const String& AReglage);

  TJournalCacheFichiersExternes(const String& ANomBase, Integer AAnalyse, Integer ATacheDeFond);
  ~TJournalCacheFichiersExternes();
  void Ecrire(const char16_t* ACategorie, const char16_t* APriorite, Integer ANiveau, const String& AMessage,
              const String& ATitre);
  void Afficher() const;
  app::TJournalEvenementsHTML& Html() const { return *FJournal; }

 private:
  std::unique_ptr<app::TJournalEvenementsHTML> FJournal;
};

// ---- the work list ----

enum class TypeEtatFichierExterne : uint8_t { EFX_AAnalyser = 0, EFX_ATransferer = 1 };
String NomEtat(TypeEtatFichierExterne AEtat);

struct TypeInfosFichierATraiter {
  Cardinal FNumeroFichierExterne = 0;
  TypeEtatFichierExterne FEtat = TypeEtatFichierExterne::EFX_AAnalyser;
  core::TDateTime FDate = 0;
  Cardinal FNombreErreur = 0;
  Cardinal FPriorite = 0;
};

class TTableInfosFichierATraiter : public objectdb::Table<TypeInfosFichierATraiter> {
 public:
  static constexpr Cardinal kLimiteErreursAnalyse = 20, kLimiteErreursTransfert = 5;

  TTableInfosFichierATraiter();
  // The journal (none allowed) and the external-files table its messages name.
  void SetContexte(TJournalCacheFichiersExternes* AJournal, model::shared::TXiFichierExterne* AFichiersExternes);

  // Nothing when the file already has an entry.
  void AjouterInfosFichier(Cardinal ANumeroFichierExterne, TypeEtatFichierExterne AEtat);
  // An entry's state and date (errors and priority kept), or a new entry.
  void AjouterOuModifierInfosFichier(Cardinal ANumeroFichierExterne, TypeEtatFichierExterne AEtat);
  // Nothing for a missing entry or one in that state; else the state, the
  // date now and no errors.
  void ModifierEtat(Cardinal ANumeroFichierExterne, TypeEtatFichierExterne AEtat);
  void ModifierPriorite(Cardinal ANumeroFichierExterne, Cardinal APriorite);
  void MettreFichierEnErreur(Cardinal ANumeroFichierExterne, bool ADefinitive);
  void SupprimerInfosFichier(Cardinal ANumeroFichierExterne);
  void SupprimerInfosDeNumero(Cardinal ANumeroInfos);
  Cardinal GetNumeroFichierExterne(Cardinal ANumeroInfos) const;
  // The file to download next: of the entries to transfer, the highest
  // priority, then the oldest date; 0 when none.
  Cardinal GetProchainFichierATelecharger();
  // Entry numbers of that state, at most ANombre when above 0.
  std::vector<Cardinal> ListeInfosFichiersParEtat(TypeEtatFichierExterne AEtat, Cardinal ANombre);

  // The entry of a file; nullptr when it has none.
  const TypeInfosFichierATraiter* InfosDeFichier(Cardinal ANumeroFichierExterne);
  // The message naming a file: its relative path.
  String Chemin(Cardinal ANumeroFichierExterne) const;

 private:
  TArticle* ArticleDeFichier(Cardinal ANumeroFichierExterne);
  void Evenement(const char16_t* ACategorie, const char16_t* APriorite, Integer ANiveau, const String& AMessage,
                 const String& ATitre) const;

  TIndex* FIndexParNumeroFichierExterne;
  TIndex* FIndexParEtat;
  TIndex* FIndexParOrdreTelechargement;
  TJournalCacheFichiersExternes* FJournal = nullptr;
  model::shared::TXiFichierExterne* FFichiersExternes = nullptr;
};

// ---- the chunk order ----

// Asks the database server for one chunk of an external file. Wire form,
// after the order's own parts:
//   request: Cardinal base number, Cardinal file Ident, String download
//            GUID, Int64 position, Int64 bytes asked;
//   answer:  Cardinal base number, Cardinal file Ident, String download
//            GUID, the chunk (the binary formatter's stream: Int32 length,
//            then the bytes), Cardinal report code.
// The database server reads at most the bytes asked from the position; this
// program only sends the request and reads the answer, which it hands to
// the cache of the loaded base of that number.
class TOrdreTelechargementFichierExterne : public objectdb::TOrdreReseau {
  QUORVEL_CLASSE(TOrdreTelechargementFichierExterne, objectdb::TOrdreReseau)

 public:
  TOrdreTelechargementFichierExterne();
  TOrdreTelechargementFichierExterne(objectdb::TInterlocuteur* AInterlocuteur, Cardinal AIBase,
                                     Cardinal AIdentFichierExterne, const String& AGuidSession, Int64 APosition,
                                     Int64 ATailleATelecharger);

  // Not run here: the database server answers it.
  [[nodiscard]] TRef<core::IResultat> TraiterOrdre() override;
  [[nodiscard]] TRef<core::IResultat> TraiterReponseAsynchrone() override;
  void SerialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void SerialiserReponse(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserReponse(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  Cardinal FIBase = 0;
  Cardinal FIdentFichierExterne = 0;
  String FGuidSession;
  Int64 FPosition = 0;
  Int64 FTailleATelecharger = 0;
  core::TMemoryStream FStream;
  TypeCompteRenduActionFichierExterne FCompteRendu = TypeCompteRenduActionFichierExterne::CRFEX_OK;
};

// How an answer finds the cache of the base of a number: by default the
// loaded base of that number (app::GetNetBase) when it offers the cache;
// replaceable (tests). Empty: the default.
using TRechercheCacheFichiersExternes = std::function<TRef<IGestionnaireCacheFichiersExternes>(Cardinal ARangBase)>;
TRechercheCacheFichiersExternes& RechercheCacheFichiersExternes();

// Declares the chunk order to the serialisation registry and allows it on
// the link's client channel (its answers come back through it). Once.
void DeclarerOrdresCacheFichiersExternes();

// ---- the downloader ----

enum class TypeEtatTelechargement : uint8_t { ET_Aucun, ET_EnAttente, ET_PretPourBoutSuivant, ET_Termine };

class TGestionnaireTelechargementFichierExterne {
 public:
  static constexpr Int64 kTailleBout = 0x10000;

  TGestionnaireTelechargementFichierExterne(model::shared::TXiFichierExterne* AFichiersExternes,
                                            TJournalCacheFichiersExternes* AJournal, Cardinal ARangBase);

  void Reset();
  // The Ident of the file being downloaded, 0 when none.
  Cardinal IdentFichierExterne() const { return FFichierExterne.Ident; }
  Cardinal NumeroFichierExterne() const { return FNumeroFichierExterne; }
  bool EnAttenteDepuisTropLongtemps() const;
  // Nothing when the row no longer exists.
  void CommencerTelechargement(Cardinal ANumeroFichierExterne, bool AFichierEntier);
  void TelechargerBoutSuivant() { EnvoyerOrdre(); }
  // The whole chunk appended; false when it cannot belong to the file (past
  // the row's size, or empty while content is missing): nothing appended.
  bool NotificationArriveeFlux(core::TStream& AStream);

  TypeEtatTelechargement Etat() const { return FEtat; }
  const String& GuidSession() const { return FGuidSession; }
  core::TFluxSerialisable& Contenu() const { return *FStream; }
  const model::shared::TypeFichierExterne& FichierExterne() const { return FFichierExterne; }

 private:
  void EnvoyerOrdre();

  model::shared::TXiFichierExterne* FFichiersExternes;
  Cardinal FRangBase;
  std::unique_ptr<core::TFluxSerialisable, core::TLibereur> FStream;
  TJournalCacheFichiersExternes* FJournal;
  Cardinal FNumeroFichierExterne = 0;
  model::shared::TypeFichierExterne FFichierExterne;
  TypeEtatTelechargement FEtat = TypeEtatTelechargement::ET_Aucun;
  core::TDateTime FDateDerniereRequete = 0;
  Int64 FTailleATelecharger = kTailleBout;
  String FGuidSession;
};

// ---- the cache ----

class TGestionnaireCacheFichiersExternes : public core::TObjetInterfacable,
                                           public virtual IGestionnaireCacheFichiersExternes {
 public:
  static constexpr std::chrono::milliseconds kIntervalle{1000};
  static constexpr Cardinal kAnalysesParTour = 10;

  // Owned by its base (not counted); ABaseXi is not owned. The timer runs on
  // ABoucle (the program's main loop by default).
  explicit TGestionnaireCacheFichiersExternes(objectdb::TBaseXi* ABaseXi, platform::BoucleEvenements* ABoucle = nullptr);
  ~TGestionnaireCacheFichiersExternes() override;

  // After every load, with the base file's name.
  void Demarrer(const String& ANomBase);
  // One tick.
  void ExecuterTacheDeFond();
  // Subscribed to every change of the external-files table; for a
  // modification, AArgument is the new row.
  void OnChangeFichiersExternes(objectdb::TPublisher& APublisher, const objectdb::TypeCheminEvenement& AChemin,
                                void* AArgument);

  void NotificationArriveeFlux(Cardinal AIdentFichierExterne, const core::TGUID& AGuidSession, Integer ACompteRendu,
                               core::TStream* AStream) override;
  void RendrePrioritaireTelechargementFichierExterne(Cardinal ANumeroFichierExterne, Integer APriorite) override;
  bool JournalActif() override { return FJournal != nullptr; }
  void AfficherJournal() override;

  objectdb::TBaseXi* BaseXi() const { return FBaseXi; }
  bool Actif() const { return FActif; }
  bool TimerActif() const { return FMinuteur != 0; }
  Cardinal NombreDemarrages() const { return FNombreDemarrages; }
  TTableInfosFichierATraiter& Infos() { return FInfos; }
  TGestionnaireTelechargementFichierExterne* Telechargeur() const { return FTelechargeur.get(); }
  TJournalCacheFichiersExternes* Journal() const { return FJournal.get(); }
  // Whether the database server is in exclusive mode: by default the
  // application's IME_ConsultationTemporaire (false without an application).
  void SetModeExclusif(std::function<bool()> AModeExclusif) { FModeExclusif = std::move(AModeExclusif); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  model::shared::TXiFichierExterne* Table() const;
  bool EstASynchroniser(Cardinal ANumeroFichierExterne) const;
  std::vector<Cardinal> GenresASynchroniser() const;
  void AnalyserFichier(Cardinal ANumeroInfos);
  void EtapeTelechargement();
  void Terminer();
  void TraiterCreationFichier(Cardinal ANumero);
  void TraiterModificationFichier(Cardinal ANumero, const model::shared::TypeFichierExterne& ANouveau);
  void TraiterSuppressionFichier(Cardinal ANumero);
  void SupprimerCopie(Cardinal ANumero);
  void ArmerMinuteur(bool AActif);
  void Evenement(const char16_t* ACategorie, const char16_t* APriorite, Integer ANiveau, const String& AMessage,
                 const String& ATitre) const;

  objectdb::TBaseXi* FBaseXi;
  platform::BoucleEvenements* FBoucle;
  TTableInfosFichierATraiter FInfos;
  std::unique_ptr<TGestionnaireTelechargementFichierExterne> FTelechargeur;
  std::unique_ptr<TJournalCacheFichiersExternes> FJournal;
  platform::BoucleEvenements::IdMinuteur FMinuteur = 0;
  bool FActif = false;
  Cardinal FNombreDemarrages = 0;
  std::function<bool()> FModeExclusif;
};

}  // namespace basefiles
