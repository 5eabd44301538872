#pragma once
// What the program says about itself: its version record, its names, the
// text forms of versions, and the comparisons of a version record with
// explicit numbers. The application registers one TInformationApplicationJq
// in the extension registry at start-up.
//
// Comparing with explicit numbers takes one form everywhere: the four
// numbers and a depth, 0 to 3, that compares depth + 1 of them in the order
// version, sub-version, release, sub-release (3 compares all four). Callers
// holding an array of N numbers pass N - 1; a count of numbers is a depth
// plus one.
#include "core/InterfacesApplication.h"
#include "core/ObjetInterfacable.h"
#include "core/TypeVersion.h"
#include "core/Types.h"

namespace app {

// The running program's version (core's, which the stored formats below
// this layer write) and names.
inline constexpr core::Cardinal kNoVersion = core::kNoVersionProgramme, kNoSousVersion = core::kNoSousVersionProgramme,
                                kNoRelease = core::kNoReleaseProgramme, kNoSousRelease = core::kNoSousReleaseProgramme;
inline constexpr char16_t kNomProduit[] = u"Velmare";
inline constexpr char16_t kMarqueExecutable[] = u" .net";
inline constexpr char16_t kNomApplication[] = u"Velmare .net Serveur HTTP";
inline constexpr char16_t kIdentifiantComposant[] = u"ROZOZUVA";
// The update service knows the program by this identifier.
inline constexpr char16_t kIdentifiantMiseAJour[] = u"VELMARE_SERVEURHTTP";
// The maker's site for downloads (the host is ours to choose).
inline constexpr char16_t kSiteTelechargement[] = u"https://www.velmare.example/";

core::TypeVersion VersionProgramme();

bool InferieurAVersion(const core::TypeVersion& AVersion, core::Cardinal ANoVersion, core::Cardinal ANoSousVersion,
                       core::Cardinal ANoRelease, core::Cardinal ANoSousRelease, core::Integer AProfondeur);
bool EgalAVersion(const core::TypeVersion& AVersion, core::Cardinal ANoVersion, core::Cardinal ANoSousVersion,
                  core::Cardinal ANoRelease, core::Cardinal ANoSousRelease, core::Integer AProfondeur);
// The same with a count of numbers (1 to 4); a count of 0 answers false.
bool InferieurANumeros(const core::TypeVersion& AVersion, core::Cardinal ANoVersion, core::Cardinal ANoSousVersion,
                       core::Cardinal ANoRelease, core::Cardinal ANoSousRelease, core::Integer ANombre);

using core::IInformationApplication;
using core::GetInformationApplication;


struct IInformationApplicationJq : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{A3501A7B-BC06-41E6-AFD8-C06756BEDA5F}");
  virtual core::String VersionEnChaine(const core::TypeVersion& AVersion, bool AAvecMarqueExe, bool AAvecMillesime,
                                       bool AAvecMarqueEdition, core::Integer ANiveau) = 0;
};

class TInformationApplicationJq : public core::TObjetInterfacable,
                                  public virtual IInformationApplication,
                                  public virtual IInformationApplicationJq {
 public:
  TInformationApplicationJq();

  core::TypeVersion GetVersion() override { return FVersion; }
  core::String GetVersionEnChaine(core::Integer ANombre) override { return FVersion.VersChaine(ANombre, false); }
  core::String GetNomApplication() override { return kNomApplication; }
  core::String GetNomApplicationMessages() override { return kNomApplication; }
  core::String GetNomLogiciel() override;
  core::String GetIdentifiantMiseAJour() override { return kIdentifiantMiseAJour; }
  core::String VersionEnChaine(const core::TypeVersion& AVersion, bool AAvecMarqueExe, bool AAvecMillesime,
                               bool AAvecMarqueEdition, core::Integer ANiveau) override;

  // The product name with the running version.
  static core::String Str_Nom_Logiciel_Avec_Version(core::Integer ANiveau, bool AVersionVS, bool AAfficherMillesime,
                                                     bool APreciserExe);

  core::String FIDNomComposant = kIdentifiantComposant;
  core::TypeVersion FVersion;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

// "InstVelmareClient" + version + sub-version + release and sub-release on
// two digits + ".exe": the desktop client's installer.
core::String ChaineVersionApplication(const core::TypeVersion& AVersion);
// The teachers' manual to download for a version.
core::String UrlManuelEnseignant(const core::TypeVersion& AVersion);

}  // namespace app
