#pragma once
// What the lower layers ask of the application, reached through the
// extension registry under these GUIDs: the application registers its
// objects at start-up (and removes them at shut-down), so a base, a table or
// a handler can ask without knowing the application. Each accessor answers
// nil when nothing is registered (tests, tools).
#include <exception>
#include <filesystem>
#include <string>

#include "core/ObjetInterfacable.h"
#include "core/TypeVersion.h"
#include "core/Types.h"
#include "platform/Xml.h"

namespace core {

// The running program's version (the writing version of every base file)
// and names.
struct IInformationApplication : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  virtual TypeVersion GetVersion() = 0;
  // The version's numbers, ANombre of them (the base uses 4).
  virtual String GetVersionEnChaine(Integer ANombre) = 0;
  virtual String GetNomApplication() = 0;
  virtual String GetNomApplicationMessages() = 0;
  virtual String GetNomLogiciel() = 0;
  virtual String GetIdentifiantMiseAJour() = 0;
};
TRef<IInformationApplication> GetInformationApplication();

// Priority labels of the events.
inline constexpr char16_t kPrioriteInformations[] = u"Informations";
inline constexpr char16_t kPrioriteAvertissement[] = u"Avertissement";
inline constexpr char16_t kPrioriteAnomalie[] = u"Anomalie";

// The events journals: each event goes to every active journal (the HTML
// journal, and syslog in place of the system's event log).
struct IJournauxEvenements : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}");
  virtual void AjouterEvenement(StringView ASource, StringView APriorite, Integer ANiveau, StringView ADetail,
                                StringView ATitre) = 0;
  // Journal 0 is the HTML journal.
  virtual std::filesystem::path NomFichierJournal(Integer AIndex) = 0;
  virtual std::string ContenuJournal(Integer AIndex) = 0;
};
TRef<IJournauxEvenements> GetJournauxEvenements();
// AjouterEvenement on the registered journals; nothing when there are none.
void AjouterEvenementJournaux(StringView ASource, StringView APriorite, Integer ANiveau, StringView ADetail,
                              StringView ATitre);

// Inside a catch block: the text of the exception being handled ("exception
// inconnue" for one that is no std::exception).
String TexteExceptionCourante();
// For a catch (...) that goes on without the error: the error is journaled as
// a warning of ASource, titled ATitre, so that no failure vanishes unseen.
void JournaliserExceptionIgnoree(StringView ASource, StringView ATitre);

// Whether changes made over the network are forbidden to the bases.
struct IModeCommitApplication : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}");
  virtual bool ModificationsReseauInterdites() = 0;
};
// The application's default: never forbidden.
class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommitApplication {
 public:
  TModeCommitApplication() : TObjetInterfacable(true) {}
  bool ModificationsReseauInterdites() override { return false; }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};
// False without a registered extension.
bool ModificationsReseauInterdites();

// The application's settings file, for the libraries that keep a section of
// it (the application owns and registers it).
struct IPersistanceParametresApplicatif : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{5E0B7F4C-3C1E-4B8A-9D0F-6A2C1B7E4D21}");
  // The root element of the loaded document (null when none).
  virtual platform::NoeudXml GetNodeRoot() = 0;
  // Writes the whole document back; false (and the reason kept) on failure.
  virtual bool EcrireFichier() = 0;
};

// Receives the start and end announcements of a module ("Initialisation du
// module X.", "Finalisation du module X."); nothing is done with them.
inline void TracerModule(StringView) {}

}  // namespace core
