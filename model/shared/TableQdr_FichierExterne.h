#pragma once
// External files: files kept outside the base, one row per file with its
// kind (genre), its path relative to the kind's root folder (stored in the
// Windows form), its size and its checksum. This module holds the rows and
// their in-memory lookups; a stored path becomes a file path only through
// CheminSousRacine, which refuses what would leave the root.
//
// The folders of each kind depend on the base: the table keeps a
// configuration made, on first use, by the factory that the layers above
// install for the base's name (ResetConfiguration names the base and drops
// the configuration made so far, after a load or a save under another name).
//
// TResultatFichierExterne is the result of the external-file operations:
// a report code, stored after the base result as a Cardinal.
#include <functional>
#include <memory>
#include <optional>

#include "core/DeclarationChemin.h"
#include "core/FluxSerialisable.h"
#include "core/Resultat.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeFichierExterne {
  Cardinal Ident = 0;
  Cardinal Genre = 0;
  String CheminRelatif;
  Int64 Taille = 0;
  String Checksum;
};
QUORVEL_DECRIRE_RECORD(TypeFichierExterne, Ident, Genre, CheminRelatif, Taille, Checksum)

// The external files' folders of one base.
class TConfigurationFichierExterne {
 public:
  virtual ~TConfigurationFichierExterne() = default;
  // The root folder of a kind's files; empty for a kind without one.
  virtual String GetRepertoireRacinePourGenre(Cardinal AGenre) const = 0;
  // The folder of a kind's original files (letter templates); empty for a
  // kind without one.
  virtual String GetRepertoireRacineOriginauxPourGenre(Cardinal) const { return {}; }
};
using TInstanciateurConfigurationFichierExterne =
    std::function<std::unique_ptr<TConfigurationFichierExterne>(const String& ANomBase)>;

class TXiFichierExterne : public TXiConvention<TypeFichierExterne> {
 public:
  // The factory of the configuration; the configuration made so far is dropped.
  void SetInstanciateurConfiguration(TInstanciateurConfigurationFichierExterne AInstanciateur);
  // The configuration is made anew for ANomBase on its next use.
  void ResetConfiguration(const String& ANomBase);
  const String& NomBaseConfiguration() const { return FNomBaseConfiguration; }
  // Made on first use; nullptr without a factory (or when it gives none).
  const TConfigurationFichierExterne* Configuration();
  // The configuration's root folder of a kind; empty without a configuration.
  String GetRepertoireRacinePourGenre(Cardinal AGenre);
  String GetRepertoireRacineOriginauxPourGenre(Cardinal AGenre);
  // The row's file under its kind's root folder; nullopt for no row, no
  // root, or a stored path that would leave the root.
  std::optional<std::filesystem::path> CheminFichier(Cardinal ANumero);
  // The row's file exists with the row's size and checksum.
  bool FichierSynchroneBase(Cardinal ANumero);
  // The row's file as a new stream, its position at the end. Raises the external-file
  // result: no row (CRFEX_ArticleInexistant), no file or a path refused
  // (CRFEX_FichierInexistant), a size or checksum other than the row's
  // (CRFEX_FichierDesynchroniseBase).
  std::unique_ptr<core::TFluxSerialisable, core::TLibereur> GetStream(Cardinal ANumero);
  // The checksum rows keep of a content.
  static String ChecksumDe(std::string_view AOctets);
  // The file-name part of the relative path; empty for a number naming no row.
  String NomFichier(Cardinal ANumero) const;
  Int64 TailleFichier(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeFichierExterne::Taille); }
  String CheminRelatif(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeFichierExterne::CheminRelatif); }
  // The rows of a kind, ascending.
  TCardinalDynArray GetListeFichiersExternesDuGenre(Cardinal AGenre);
  // A row of that kind with that relative path (case ignored, as the stored paths are).
  bool FichierExisteDejaEnBase(Cardinal AGenre, StringView ACheminRelatif) const;
  // A new value of the row differs in size or checksum / in relative path (case ignored).
  bool LeFichierPhysiqueExterneAEteModifie(Cardinal ANumero, const TypeFichierExterne& ANouveau) const;
  bool LeFichierPhysiqueExterneAEteRenomme(Cardinal ANumero, const TypeFichierExterne& ANouveau) const;
  // AComplet without its first (length of ARacine + 1) characters.
  static String MakeCheminRelatif(StringView AComplet, StringView ARacine);
  // The row's file under ARacine; nullopt for no row or a path that would leave the root.
  std::optional<std::filesystem::path> CheminSousRacine(const std::filesystem::path& ARacine, Cardinal ANumero) const;

 private:
  TInstanciateurConfigurationFichierExterne FInstanciateurConfiguration;
  std::unique_ptr<TConfigurationFichierExterne> FConfiguration;
  String FNomBaseConfiguration;
};

enum class TypeCompteRenduActionFichierExterne : Cardinal {
  CRFEX_OK,
  CRFEX_ErreurIndetermine,
  CRFEX_FichierInexistant,
  CRFEX_FichierVerrouille,
  CRFEX_FichierDesynchroniseBase,
  CRFEX_ErreurCopieFlux,
  CRFEX_ArticleInexistant,
  CRFEX_ErreurCreationRepertoire,
  CRFEX_ErreurRenommageFichierPhysique,
  CRFEX_ErreurSuppressionFichierPhysique
};

class TResultatFichierExterne : public core::TResultat {
  QUORVEL_CLASSE(TResultatFichierExterne, core::TResultat)

 public:
  explicit TResultatFichierExterne(
      TypeCompteRenduActionFichierExterne ACompteRendu = TypeCompteRenduActionFichierExterne::CRFEX_OK)
      : core::TResultat(true), FCompteRendu(ACompteRendu) {}

  TypeCompteRenduActionFichierExterne CompteRendu() const { return FCompteRendu; }
  String GetMessage() override { return MessageDe(FCompteRendu); }
  bool GetEstUneErreur() override { return FCompteRendu != TypeCompteRenduActionFichierExterne::CRFEX_OK; }
  // A value past the last code reads "Erreur indéterminée".
  static String MessageDe(TypeCompteRenduActionFichierExterne ACompteRendu);
  // Raises EResultat carrying a new result of that code.
  [[noreturn]] static void RaiseException(TypeCompteRenduActionFichierExterne ACompteRendu);

  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 private:
  TypeCompteRenduActionFichierExterne FCompteRendu;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeFichierExterne);
