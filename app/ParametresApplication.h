#pragma once
// The application's settings file (".xcfg"): one XML document, one section
// per component under the root, section and key names in capitals, each key
// an element holding its value as text.
//
// Loading never loses a file: a missing file gives an empty document (the
// defaults), created on the first save; a file that does not parse is
// reported, renamed aside ("<name>.invalide-<date>") and replaced by an
// empty document, or (AMettreDeCote false, for a service that will not
// start on defaults) reported and left as it is. A name that is there but
// cannot be read as a file (a dangling or looping symlink, no access) is
// reported, never taken for absent, and never written over. Saves are atomic and the file is private (mode 0600): it
// holds encoded passwords.
#include <filesystem>
#include <memory>
#include <optional>

#include "core/InterfacesApplication.h"
#include "core/ObjetInterfacable.h"
#include "core/Type_MotDePasseCrypte.h"
#include "core/Types.h"
#include "platform/Xml.h"

namespace app {

inline constexpr char16_t kRacineParametres[] = u"CONFIGURATION";

using core::IPersistanceParametresApplicatif;

class TPersistanceParametresApplicatif : public core::TObjetInterfacable,
                                         public virtual IPersistanceParametresApplicatif {
 public:
  explicit TPersistanceParametresApplicatif(std::filesystem::path AFichier);

  // Reads the file (see above); false when it could not be read, with
  // MessageChargement saying what happened and where the old file went.
  bool Charger(bool AMettreDeCote = true);
  platform::NoeudXml GetNodeRoot() override;
  bool EcrireFichier() override;

  const std::filesystem::path& Fichier() const { return FFichier; }
  const core::String& MessageChargement() const { return FMessageChargement; }
  const std::string& DerniereErreur() const { return FDerniereErreur; }
  // The settings section of that name, created when missing.
  platform::NoeudXml Section(core::StringView ANom);
  // The text of a key of a section; nullopt when the key is absent.
  std::optional<core::String> LireCle(core::StringView ASection, core::StringView ACle);
  void EcrireCle(core::StringView ASection, core::StringView ACle, core::StringView AValeur);

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  std::filesystem::path FFichier;
  platform::DocumentXml FDocument;
  core::String FMessageChargement;
  std::string FDerniereErreur;
};

// Where the settings file goes: "<program>.xcfg" in the configuration
// folder, never beside the executable (an installed system keeps it
// read-only).
std::filesystem::path CheminFichierParametres(const std::filesystem::path& ARepertoireConfiguration,
                                              core::StringView ANomProgramme);

// The super-user's password is kept encoded, as the database server knows it.
using core::TypeMotDePasseCrypte;

// Section PARAMETRESSERVICENT: how the service reaches the database server.
// The password is stored as its hexadecimal text (MOTDEPASSE); a value that
// does not read gives the empty password. Every setter rewrites the section
// and saves the file; false when the save failed (the value is kept in
// memory).
struct IParametresServiceNTServeurHttp : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{64F55B2A-88BB-4672-A5B4-29E7EBE6E107}");
  virtual core::String GetAdresseIPServeur() = 0;
  virtual bool SetAdresseIPServeur(core::StringView AValeur) = 0;
  virtual core::String GetPortTCPServeur() = 0;
  virtual bool SetPortTCPServeur(core::StringView AValeur) = 0;
  virtual TypeMotDePasseCrypte GetMotDePasse() = 0;
  virtual bool SetMotDePasse(const TypeMotDePasseCrypte& AValeur) = 0;
  // Path of the file holding the key shared with the database server.
  virtual core::String GetFichierCleLien() = 0;
  virtual bool SetFichierCleLien(core::StringView AValeur) = 0;
};

class TParametresServiceNTServeurHttp : public core::TObjetInterfacable, public virtual IParametresServiceNTServeurHttp {
 public:
  explicit TParametresServiceNTServeurHttp(core::TRef<TPersistanceParametresApplicatif> APersistance);

  // Re-reads the section.
  void LireParametres();
  core::String GetAdresseIPServeur() override { return FAdresseIPServeur; }
  bool SetAdresseIPServeur(core::StringView AValeur) override;
  core::String GetPortTCPServeur() override { return FPortTCPServeur; }
  bool SetPortTCPServeur(core::StringView AValeur) override;
  TypeMotDePasseCrypte GetMotDePasse() override { return FMotDePasse; }
  bool SetMotDePasse(const TypeMotDePasseCrypte& AValeur) override;
  core::String GetFichierCleLien() override { return FFichierCleLien; }
  bool SetFichierCleLien(core::StringView AValeur) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  bool EcrireParametres();
  core::TRef<TPersistanceParametresApplicatif> FPersistance;
  core::String FAdresseIPServeur;
  core::String FPortTCPServeur;
  TypeMotDePasseCrypte FMotDePasse{};
  core::String FFichierCleLien;
};

// Section PARAMETRESCONNEXIONCLIENTRICHE: what the desktop client's
// installer is told, and the installer file itself (FICHIERINSTALLEUR,
// empty: the download is not served).
class TParametresConnexionClientRiche : public core::TObjetInterfacable {
 public:
  explicit TParametresConnexionClientRiche(core::TRef<TPersistanceParametresApplicatif> APersistance);
  void LireParametres();
  core::String GetNomServeur() const { return FNomServeur; }
  core::String GetAdresseExterne() const { return FAdresseExterne; }
  core::String GetPortExterne() const { return FPortExterne; }
  core::String GetFichierInstalleur() const { return FFichierInstalleur; }
  bool SetNomServeur(core::StringView AValeur);
  bool SetAdresseExterne(core::StringView AValeur);
  bool SetPortExterne(core::StringView AValeur);
  bool SetFichierInstalleur(core::StringView AValeur);

 private:
  bool EcrireParametres();
  core::TRef<TPersistanceParametresApplicatif> FPersistance;
  core::String FNomServeur, FAdresseExterne, FPortExterne, FFichierInstalleur;
};

// The super-user password handed from "install" to the service: the 28 bytes
// of one encoded password in a private file, deleted once read.
struct IFichierMDPSPRPourServiceNT : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{D8C12315-7A94-4160-907F-26147D195320}");
  // False when the file is missing or short; the file is deleted either way
  // once opened, so a password is used once.
  virtual bool Lire(TypeMotDePasseCrypte& AMotDePasse) = 0;
};

class TFichierMDPSPRPourServiceNT : public core::TObjetInterfacable, public virtual IFichierMDPSPRPourServiceNT {
 public:
  explicit TFichierMDPSPRPourServiceNT(std::filesystem::path AFichier) : core::TObjetInterfacable(true), FFichier(std::move(AFichier)) {}
  bool Lire(TypeMotDePasseCrypte& AMotDePasse) override;
  bool Ecrire(const TypeMotDePasseCrypte& AMotDePasse, std::string& AErreur);
  const std::filesystem::path& Fichier() const { return FFichier; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  std::filesystem::path FFichier;
};

}  // namespace app
