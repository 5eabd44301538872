#pragma once
// Where the files of external documents are kept. A stored document names
// its file relative to its kind's folder: the main root of the kind, then
// the kind's sub-folder (with the base's identifier), in the stored Windows
// form with backslashes.
//
// TConfigurationFichierExterneVlq gives the product base's layout: kind 1
// (teachers' attached documents) under "DocJoint\<id>", kind 6 (news
// category images) under "InternetCategorie\<id>", kind 7 (the school's
// documents) under "DocJointEtablissement\<id>"; each main root is the folder
// that the registered IRepertoiresFichiersExternes gives for the kind's key,
// else the program's folder.
//
// Kind 2 (letter templates) lies in "Courrier" under the main root of the
// key "COURRIER", its originals in "Courrier\Originaux"; kind 3 (sent
// letters) in "Archive\<id>" under the main root of the mail archives
// (key "ARCHIVECOURRIER"). TConfigurationFichierExterneBaseVlq gives a
// base's external-file tables these folders.
//
// TConfigurationFichierExterneServeurHttp is the web server's: the source
// folders configured in the settings section FICHIERSEXTERNES (keys
// DOCUMENTJOINT, INTERNETCATEGORIE, DOCJOINTETABLISSEMENT). A kind with a
// configured folder is only published from it; a kind without one lives in
// the published web root the server is given (the data folder's "wwwroot":
// the program's own folder is never written) and is kept in step with the
// database server and swept of obsolete files.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Ensemble.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"
#include "model/shared/ConfigurationServiceFichierExterne.h"
#include "model/shared/TableQdr_FichierExterne.h"

namespace app {

class TPersistanceParametresApplicatif;

inline constexpr core::Cardinal kGenreDocumentJoint = 1, kGenreInternetCategorie = 6,
                                kGenreDocJointEtablissement = 7;

// The key of a kind ("DOCUMENTJOINT"...), empty for other kinds.
core::String CleGenreFichierExterne(core::Cardinal AGenre);

// Gives the configured folder of a key; false when none is configured.
struct IRepertoiresFichiersExternes : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{3F6A1C52-8E0D-4B7A-A1E4-5C2D9B7F0E63}");
  virtual bool GetRepertoire(core::StringView ACle, core::String& ARepertoire) = 0;
};

class TConfigurationFichierExterneVlq {
 public:
  static core::String GetSousRepertoireDocumentJoint(core::Cardinal AIdentificateurBase);
  static core::String GetSousRepertoireInternetCategorie(core::Cardinal AIdentificateurBase);
  static core::String GetSousRepertoireDocJointEtablissement(core::Cardinal AIdentificateurBase);
  static core::String GetRepertoireRacinePrincipalDocumentJoint();
  static core::String GetRepertoireRacinePrincipalInternetCategorie();
  static core::String GetRepertoireRacinePrincipalDocJointEtablissement();
  static core::String GetSousRepertoireCourrier();
  static core::String GetSousRepertoireOriginauxCourrier();
  static core::String GetSousRepertoireArchiveCourrier(core::Cardinal AIdentificateurBase);
  static core::String GetRepertoireRacinePrincipalCourrier();
  static core::String GetRepertoireRacinePrincipalArchiveCourrier();
  // The folder of a key from the registered extension, else the program's folder.
  static core::String GetRepertoireRacinePrincipal(core::StringView ACle);
};

inline constexpr core::Cardinal kGenreLettreType = 2, kGenreLettreEnvoyee = 3;

// The folders of a base's letter kinds 2 and 3 (main root joined with the
// kind's sub-folder); empty for the other kinds.
class TConfigurationFichierExterneBaseVlq : public model::shared::TConfigurationFichierExterne {
 public:
  explicit TConfigurationFichierExterneBaseVlq(core::Cardinal AIdentificateurBase)
      : FIdentificateurBase(AIdentificateurBase) {}
  core::String GetRepertoireRacinePourGenre(core::Cardinal AGenre) const override;
  core::String GetRepertoireRacineOriginauxPourGenre(core::Cardinal AGenre) const override;

 private:
  core::Cardinal FIdentificateurBase;
};

// The factory of a product base's configuration
// (TConfigurationFichierExterneBaseVlq): the base's identifier is read when
// the configuration is made.
class TInstanciateurConfigurationFichierExterneVlq {
 public:
  explicit TInstanciateurConfigurationFichierExterneVlq(std::function<core::Cardinal()> AIdentificateurBase)
      : FIdentificateurBase(std::move(AIdentificateurBase)) {}
  std::unique_ptr<model::shared::TConfigurationFichierExterne> operator()(const core::String& ANomBase) const;

 private:
  std::function<core::Cardinal()> FIdentificateurBase;
};

enum class TypeOptionGenreFichierExterne { OGFEX_ASynchroniser, OGFEX_SuppressionFichiersObsoletes, OGFEX_APublier };
using TypeOptionsGenreFichierExterne = core::TEnsemble<TypeOptionGenreFichierExterne, 0, 2>;

struct TypeInfosGenreFichierExterne {
  core::String RepertoireRacinePrincipal;
  TypeOptionsGenreFichierExterne Options;
};

class TConfigurationFichierExterneServeurHttp : public core::TObjetInterfacable,
                                                public virtual IRepertoiresFichiersExternes {
 public:
  // ARacineWeb: the web root the server publishes, the main root of a kind
  // without a configured folder.
  TConfigurationFichierExterneServeurHttp(core::TRef<TPersistanceParametresApplicatif> APersistance,
                                          core::String ARacineWeb);

  // The configured source folder of kind 1, 6 or 7; false for other kinds or
  // when the key is missing or empty.
  bool GetRepertoireFichierExterneSource(core::Cardinal AGenre, core::String& ARepertoire);
  bool GetRepertoire(core::StringView ACle, core::String& ARepertoire) override;
  // The main root and options of kind 1, 6 or 7; nothing for other kinds.
  std::optional<TypeInfosGenreFichierExterne> InfosGenre(core::Cardinal AGenre);

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  core::TRef<TPersistanceParametresApplicatif> FPersistance;
  core::String FRacineWeb;
};

// The web server's base: kinds 1, 6 and 7 under the main roots and with the
// options the web server's configuration gives (each joined with its
// sub-folder for the base's identifier), the letter kinds as in any product
// base; the rollback copies beside the program. Without the web server's
// configuration kinds 1, 6 and 7 have no root, so their files are refused.
class TConfigurationFichierExterneBaseServeurHttp : public TConfigurationFichierExterneBaseVlq,
                                                    public model::shared::IConfigurationServiceFichierExterne {
 public:
  TConfigurationFichierExterneBaseServeurHttp(core::Cardinal AIdentificateurBase,
                                              core::TRef<TConfigurationFichierExterneServeurHttp> AServeur);
  core::String GetRepertoireRacinePourGenre(core::Cardinal AGenre) const override;
  std::vector<TGenre> GenresFichierExterne() const override;
  core::String GetRacineRepertoireTransaction() const override;

 private:
  core::Cardinal FIdentificateur;
  core::TRef<TConfigurationFichierExterneServeurHttp> FServeur;
};

// The factory the web server's base gets: the base's identifier is read
// when the configuration is made, the web server's configuration from the
// registered extension.
model::shared::TInstanciateurConfigurationFichierExterne InstanciateurConfigurationFichierExterneServeurHttp(
    std::function<core::Cardinal()> AIdentificateurBase);

}  // namespace app
