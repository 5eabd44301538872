#pragma once
// Base archives: one zip carrying a base and, on request, what is stored
// beside it (photos, letters, mail archives, attached documents, web
// categories, event journal, users base), with "ContenuArchive.xml" at its
// root naming each place and where its files lie, so that an extraction on
// another machine puts every file back under its own root folder.
//
// An archive comes from outside: every entry name and every "Emplacement"
// goes through CheminArchiveSur (no absolute name, drive, "..", control
// character; links and devices refused), files are created beneath their
// destination without following links, and the limits of
// TLimitesExtraction are checked on the announced sizes before anything is
// written and on the bytes while they inflate.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Flux.h"
#include "core/FluxSerialisable.h"
#include "core/InterfacesApplication.h"
#include "core/Progression.h"
#include "core/Resultat.h"
#include "model/contracts/ChoixRecuperation.h"
#include "objectdb/CompresseurZip.h"
#include "platform/Xml.h"
#include "platform/Zip.h"

namespace objectdb {
class TNetBase;
}
namespace model::queries {
class TBaseXiVlq;
}

namespace basefiles {

using core::String;

// ---- limits -------------------------------------------------------------------

// Settings of the section ARCHIVES (see README), each with its default.
struct TLimitesExtraction {
  uint64_t NombreMaxEntrees = 100000;
  uint64_t TailleMaxExtraite = 20ull << 30;
  // The descriptor and the users base, read into memory.
  uint64_t TailleMaxMemoire = 64ull << 20;
  // An entry past SeuilRatio may inflate at most RatioMax times its compressed size.
  uint64_t SeuilRatio = 1ull << 20;
  uint64_t RatioMax = 200;

  static constexpr char16_t kSection[] = u"ARCHIVES";
  static constexpr char16_t kCleNombreMaxEntrees[] = u"NOMBREMAXENTREES";
  static constexpr char16_t kCleTailleMaxExtraite[] = u"TAILLEMAXEXTRAITE";
  static constexpr char16_t kCleTailleMaxMemoire[] = u"TAILLEMAXMEMOIRE";
  static constexpr char16_t kCleRatioMax[] = u"RATIOMAXCOMPRESSION";

  // From the registered application settings; a missing or unreadable value keeps its default.
  static TLimitesExtraction DepuisParametres();
};

// The refusal of an archive over a limit: names the setting and its value.
[[noreturn]] void LeverLimiteDepassee(const char16_t* ACle, uint64_t AValeur);

// The components of an entry name or an "Emplacement" ('/' and '\' both
// separate), or nullopt for a name that could leave its destination.
std::optional<std::vector<std::string>> CheminArchiveSur(const std::string& ANom);

// ---- serialisable errors of the extraction ---------------------------------------

#define QUORVEL_ERREUR_ARCHIVE(C)                  \
  class C : public core::TErreur {                 \
    QUORVEL_CLASSE(C, core::TErreur)               \
                                                   \
   public:                                         \
    C() = default;                                 \
    String GetMessage() override;                  \
  };
QUORVEL_ERREUR_ARCHIVE(TErreurExtracteurArchiveIdent)
QUORVEL_ERREUR_ARCHIVE(TErreurExtracteurArchiveNumeroHebergement)
QUORVEL_ERREUR_ARCHIVE(TErreurExtracteurArchiveInconnu)
#undef QUORVEL_ERREUR_ARCHIVE
// Declares the three errors so that they cross to the client (idempotent).
void DeclarerErreursExtracteurArchive();
// Raises the hostile-content error.
[[noreturn]] void LeverArchiveCorrompue();

// ---- zipper and unzipper ----------------------------------------------------------

enum class TypeArchiveAb { atZip, atSelfExtZip, atSpannedZip, atTar, atGzip, atGzippedTar, atUnknown };

// Writes a zip into a named file or into a stream (on Sauver).
class TKxAbZipper {
 public:
  explicit TKxAbZipper(TypeArchiveAb AType = TypeArchiveAb::atZip) : FType(AType) {}
  ~TKxAbZipper();
  // Attaches the zipper to a stream that receives the archive when saved;
  // only the zip types are handled.
  void OuvrirArchive(core::TStream& AStream);
  // A private file is created with mode 0600.
  void SetFileName(const String& ANom, bool APrive);
  const String& FileName() const { return FNomFichier; }
  platform::ArchiveZipEcriture* Archive() const { return FArchive.get(); }
  // Writes the archive (into the file or the stream); raises on failure.
  void Sauver();
  void Fermer();

 private:
  TypeArchiveAb FType;
  String FNomFichier;
  core::TStream* FStream = nullptr;
  std::unique_ptr<platform::ArchiveZipEcriture> FArchive;
};

// Reads a zip from a stream or a file.
class TKxAbUnZipper {
 public:
  explicit TKxAbUnZipper(TypeArchiveAb AType = TypeArchiveAb::atZip) : FType(AType) {}
  ~TKxAbUnZipper();
  // An empty stream is refused; the stream is read from 0 and must outlive the unzipper.
  void OuvrirArchive(core::TStream& AStreamArchive);
  void OuvrirFichier(const String& ANomArchive);
  platform::ArchiveZipLecture* Archive() const { return FArchive.get(); }
  void Fermer();

 private:
  TypeArchiveAb FType;
  std::vector<uint8_t> FCopie;  // a stream with no bytes in memory
  std::unique_ptr<platform::ArchiveZipLecture> FArchive;
};

// Adds files to the zip through the zipper. Only regular files are added;
// a symbolic link is never followed.
class TCompresseurAbZipper : public objectdb::TCompresseurZip {
 public:
  explicit TCompresseurAbZipper(TKxAbZipper* AZipper, String ANomFichierZip = {})
      : objectdb::TCompresseurZip(std::move(ANomFichierZip)), FZipper(AZipper) {}

  void DefinirNomFichierZip(const String& ANomFichierZip) override;
  bool AjouterFichier(const String& ANomFichier, bool AAvecBaseDirectory, const String& ANomFichierDisque) override;
  bool AjouterFichier(const String& ANomFichier, bool AAvecBaseDirectory) {
    return AjouterFichier(ANomFichier, AAvecBaseDirectory, ANomFichier);
  }
  bool AjouterFichierDepuisStream(const String& ANomFichier, core::TStream& AStream, bool AAvecBaseDirectory) override;
  // The files of the folder and its sub-folders matching the filter ("*.*",
  // or "*.ext" ignoring case); the number added.
  int AjouterFichiersAvecFiltre(const String& ARepertoire, const String& AFiltre, bool AAvecBaseDirectory);
  // The indicator the folder walks feed (maximum: the files found; one step
  // per file added); a set one starts at 0.
  void SetProgression(core::TRef<core::IProgression> AProgression);

  String FBaseDirectory;
  int FNombreFichiersArchives = 0;
  // Whether a zip may be private (mode 0600): set for archives holding a base.
  bool FPrive = false;

 protected:
  TKxAbZipper* FZipper;  // not owned
  core::TRef<core::IProgression> FProgression;
  std::string NomEntree(const String& ANomFichier, bool AAvecBaseDirectory) const;
};

// Keeps hosting-style extensions (containing ".H") as they are.
class TCompresseurAbZipperVlq : public TCompresseurAbZipper {
 public:
  using TCompresseurAbZipper::TCompresseurAbZipper;
  void DefinirNomFichierZip(const String& ANomFichierZip) override;
};

// ---- descriptor -------------------------------------------------------------------

// An element of "ContenuArchive.xml" being written.
struct TNoeudDescriptif {
  String Nom;
  std::vector<std::pair<String, String>> Attributs;
  std::vector<TNoeudDescriptif> Enfants;
  TNoeudDescriptif& Ajouter(String ANom);
  void FixerAttribut(const String& ANom, const String& AValeur);
  // UTF-8 with the declaration, indented by four blanks per level.
  std::string EnTexte() const;
};

// ---- places -----------------------------------------------------------------------

class TExtracteurArchive;

// What a complete archive carries beside the base, as the hosted-files
// service receives it.
using TChoixRecuperation = model::contracts::TypeChoixRecuperation;

class TEmplacementAArchiver {
 public:
  virtual ~TEmplacementAArchiver() = default;
  virtual String GetNomEmplacement() const = 0;
  virtual void Initialiser() = 0;
  virtual void AjouterALArchive(TCompresseurAbZipper& ACompresseur) = 0;
  // Adds the place's element under APere when it has files; nullptr otherwise.
  virtual TNoeudDescriptif* AjouterAuDescriptif(TNoeudDescriptif& APere);
  // Extracts the entries of one "Emplacement" (already checked by the extractor).
  virtual void ExtraireEmplacement(TExtracteurArchive& AExtracteur, const String& ANomElement,
                                   const std::vector<std::string>& AEmplacement) = 0;

  // Every "Emplacement" of the place's element (and descendants) in document order.
  void Extraire(TExtracteurArchive& AExtracteur, const platform::NoeudXml& ARacine);
  void SetDestinationExtraction(const String& AValeur) { FDestinationExtraction = AValeur; }
  const String& DestinationExtraction() const { return FDestinationExtraction; }
  bool ElementsDansArchive() const { return FElementsDansArchive; }

  core::TPossede<core::TFluxSerialisable> FStreamExtrait;

 protected:
  String FDestinationExtraction;
  bool FElementsDansArchive = false;
};

class TEmplacementAArchiver_Base : public TEmplacementAArchiver {
 public:
  // ANetBase: the loaded base; its own files are written then added through it when ANomBase names them.
  TEmplacementAArchiver_Base(String ANomBase, core::Cardinal AIdentificateur, std::vector<String> AExtensionsIgnorees,
                             bool AAvecFichiersUtilisateurs, objectdb::TNetBase* ANetBase);
  TEmplacementAArchiver_Base() = default;
  String GetNomEmplacement() const override { return u"Base"; }
  void Initialiser() override { FElementsDansArchive = false; }
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudDescriptif* AjouterAuDescriptif(TNoeudDescriptif& APere) override;
  void ExtraireEmplacement(TExtracteurArchive& AExtracteur, const String& ANomElement,
                           const std::vector<std::string>& AEmplacement) override;

 private:
  String FNomBase;
  core::Cardinal FIdentificateurBase = 0;
  std::vector<String> FExtensionsIgnorees;
  bool FAvecFichiersUtilisateurs = false;
  objectdb::TNetBase* FNetBase = nullptr;
};

// The places kept as one folder under a root: the root and the sub-folder.
class TEmplacementAArchiverDossier : public TEmplacementAArchiver {
 public:
  TEmplacementAArchiverDossier(String ANom, String ARacine, String ASousRepertoire)
      : FNom(std::move(ANom)), FRacine(std::move(ARacine)), FSousRepertoire(std::move(ASousRepertoire)) {}
  String GetNomEmplacement() const override { return FNom; }
  void Initialiser() override { FElementsDansArchive = false; }
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudDescriptif* AjouterAuDescriptif(TNoeudDescriptif& APere) override;
  void ExtraireEmplacement(TExtracteurArchive& AExtracteur, const String& ANomElement,
                           const std::vector<std::string>& AEmplacement) override;

 private:
  String FNom, FRacine, FSousRepertoire;
};

// "Courriers", "Archives", "DocJoints", "DocJointEtablissement", "InternetCategorie"
// from the external-files configuration (AIdentificateurBase names the base's sub-folders).
std::unique_ptr<TEmplacementAArchiver> CreerEmplacementDossier(const String& ANom, core::Cardinal AIdentificateurBase);

class TEmplacementAArchiver_JournalEvenement : public TEmplacementAArchiver {
 public:
  String GetNomEmplacement() const override { return u"JournalEvenement"; }
  void Initialiser() override { FElementsDansArchive = false; }
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudDescriptif* AjouterAuDescriptif(TNoeudDescriptif& APere) override;
  void ExtraireEmplacement(TExtracteurArchive& AExtracteur, const String& ANomElement,
                           const std::vector<std::string>& AEmplacement) override;

 private:
  String FRepertoireJournalEvenement, FNomFichier;
};

// The users base: its bytes from AFournisseur (name and content); without
// one, from the users-base manager registered when the place is archived
// (IGestionBaseUtilisateurs), nothing when none is.
class TEmplacementAArchiver_Profils : public TEmplacementAArchiver {
 public:
  using TFournisseur = std::function<bool(String& ANom, std::vector<uint8_t>& AOctets)>;
  static constexpr char16_t kDestinationStream[] = u"DESTINATIONSTREAM";
  explicit TEmplacementAArchiver_Profils(TFournisseur AFournisseur = {});
  String GetNomEmplacement() const override { return u"Profils"; }
  void Initialiser() override { FElementsDansArchive = false; }
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudDescriptif* AjouterAuDescriptif(TNoeudDescriptif& APere) override;
  void ExtraireEmplacement(TExtracteurArchive& AExtracteur, const String& ANomElement,
                           const std::vector<std::string>& AEmplacement) override;

 private:
  TFournisseur FFournisseur;
  String FNomFichierProfil = u"*.profils";
};

struct TypeDetailRessource {
  bool PhotosDansArchive = false;
  String NoeudRessource;
  String Nomenclature;
};

class TEmplacementAArchiver_Photos : public TEmplacementAArchiver {
 public:
  // ABase given: named photos (year-change archive); otherwise by identifier.
  TEmplacementAArchiver_Photos(model::queries::TBaseXiVlq* ABase, bool ANommees, core::Integer ARangBase);
  String GetNomEmplacement() const override { return u"Photos"; }
  void Initialiser() override;
  void AjouterALArchive(TCompresseurAbZipper& ACompresseur) override;
  TNoeudDescriptif* AjouterAuDescriptif(TNoeudDescriptif& APere) override;
  void ExtraireEmplacement(TExtracteurArchive& AExtracteur, const String& ANomElement,
                           const std::vector<std::string>& AEmplacement) override;
  const TypeDetailRessource& Detail(int AGenre) const { return FDetailRessources[AGenre]; }
  bool Nommees() const { return FNommees; }
  void SetNommees(bool A) { FNommees = A; }

 private:
  bool AjouterPhoto(TCompresseurAbZipper& ACompresseur, const String& AEntree, const String& AFichier);
  model::queries::TBaseXiVlq* FBaseXiVLQ = nullptr;
  bool FNommees = false;
  core::Integer FRangBase = 0;
  String FRacine;
  TypeDetailRessource FDetailRessources[3];
};

// The photo's entry name: separators and control characters in the names become "_".
String NomPhotoNommee(const String& ANom, const String& APrenom);

// ---- photos -----------------------------------------------------------------------

// An image in memory: rows of R, G, B bytes, top first.
struct TImageRGB {
  uint32_t Largeur = 0, Hauteur = 0;
  std::vector<uint8_t> Pixels;
};
// Resamples ASource into ACible, already sized.
void RedimensionnerBitmap(const TImageRGB& ASource, TImageRGB& ACible);
// Reduces the JPEG bytes within the limits (see the construction); the bytes
// unchanged when already within them; false when they do not decode.
bool ReduireJPEG(std::string& AJpeg, int AHauteurMax, int ALargeurMax, int64_t ATailleMax);

// ---- construction -----------------------------------------------------------------

class TConstructeurArchive {
 public:
  TConstructeurArchive();
  virtual ~TConstructeurArchive();
  // Removes the file when it exists, then builds into it.
  void LancerConstruction(const String& ANomFichierZIP, core::TRef<core::IProgression> AProgression = {});
  // Into the named file when one is given, else into the stream.
  void LancerConstruction(core::TStream& AStreamArchive, const String& ANomFichierZIP = {},
                          core::TRef<core::IProgression> AProgression = {});
  TNoeudDescriptif& Descriptif() { return FDescriptifArchive; }
  int NombreFichiersArchives() const { return FNombreFichiersArchives; }
  const std::vector<std::unique_ptr<TEmplacementAArchiver>>& Emplacements() const { return FListeAArchiver; }

 protected:
  void Construire(const String& ANomFichierZIP, core::TStream* AStream, core::TRef<core::IProgression> AProgression);
  std::unique_ptr<TKxAbZipper> FAbZipper;
  int FNombreFichiersArchives = 0;
  TNoeudDescriptif FDescriptifArchive;
  std::vector<std::unique_ptr<TEmplacementAArchiver>> FListeAArchiver;
  bool FAvecBase = false;
};

class TConstructeurArchiveBase : public TConstructeurArchive {
 public:
  // The identifier from the base when given, else from ANomBase's parameters (0 when unreadable).
  TConstructeurArchiveBase(model::queries::TBaseXiVlq* ABaseXiVLQ, objectdb::TNetBase* ANetBase, String ANomBase);
  void AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> AEmplacement);
  static std::vector<String> GetExtensionsIgnorees();
  core::Cardinal IdentificateurBase() const { return FIdentificateurBase; }

 protected:
  String FNomBase;
  core::Cardinal FIdentificateurBase = 0;
  objectdb::TNetBase* FNetBase;
};

class TConstructeurArchiveBaseComplete : public TConstructeurArchiveBase {
 public:
  TConstructeurArchiveBaseComplete(model::queries::TBaseXiVlq* ABaseXiVLQ, objectdb::TNetBase* ANetBase,
                                   const TChoixRecuperation& AChoix, String ANomBase, core::Integer ARangBase = 0);
};

class TConstructeurArchivePreparationAnneeSuivante : public TConstructeurArchiveBase {
 public:
  TConstructeurArchivePreparationAnneeSuivante(model::queries::TBaseXiVlq* ABaseXiVLQ, objectdb::TNetBase* ANetBase,
                                               String ANomBase, core::Integer ARangBase = 0,
                                               TEmplacementAArchiver_Profils::TFournisseur AProfils = {});
};

// Opens a base file at a free rank just to read its parameters.
class TUtilitaireParametresBase {
 public:
  explicit TUtilitaireParametresBase(String ANomFichier);
  ~TUtilitaireParametresBase();
  bool LireParametres();
  model::queries::TBaseXiVlq* BaseXiVLQ() const;

 private:
  objectdb::TNetBase* FNetBase = nullptr;
  core::Integer FRangBase = 0, FRangPrecedent = 0;
  String FNomFichier;
};

// ---- extraction -------------------------------------------------------------------

class TExtracteurArchive {
 public:
  explicit TExtracteurArchive(TLimitesExtraction ALimites = TLimitesExtraction::DepuisParametres());
  virtual ~TExtracteurArchive();
  void Extraire(core::TStream& AStreamArchive, bool AAnalyserCoherenceSeulement);
  void Extraire(const String& ANomArchive, bool AAnalyserCoherenceSeulement);

  int FNombreExtraits = 0;
  bool DescriptifValide() const { return FDescriptifValide; }
  const platform::DocumentXml& Descriptif() const { return FDescriptif; }
  const TLimitesExtraction& Limites() const { return FLimites; }

  // For the places: every checked entry whose components start with APrefixe,
  // extracted beneath ADestination with the components from ADepuis on
  // (ADepuis = 0: the whole name). AFiltre picks among them.
  using TFiltre = std::function<bool(const std::vector<std::string>& AComposants)>;
  void ExtraireEntrees(const String& ADestination, const TFiltre& AFiltre);
  // The bytes of the entries AFiltre picks (within the memory limit), in archive order.
  void LireEntrees(const TFiltre& AFiltre, std::vector<uint8_t>& AOctets);

 protected:
  virtual void VerifierDescriptif(const platform::NoeudXml& ARacine) = 0;
  void Executer(bool AAnalyserCoherenceSeulement);
  std::vector<std::unique_ptr<TEmplacementAArchiver>> FListeEmplacements;

 private:
  void Verifier();
  struct TEntree {
    uint64_t Index;
    std::string Nom;
    std::vector<std::string> Composants;
    uint64_t Taille;
    bool EstDossier;
  };
  TLimitesExtraction FLimites;
  TKxAbUnZipper FAbUnZipper;
  platform::DocumentXml FDescriptif;
  bool FDescriptifValide = false;
  std::vector<TEntree> FEntrees;
  uint64_t FTotalExtrait = 0;
};

class TExtracteurArchiveHebergement : public TExtracteurArchive {
 public:
  // ABaseXiVLQ: the loaded base whose identifier the archive must carry (nil: none loaded).
  explicit TExtracteurArchiveHebergement(model::queries::TBaseXiVlq* ABaseXiVLQ, core::Integer ARangBase = 0,
                                         TLimitesExtraction ALimites = TLimitesExtraction::DepuisParametres());
  void SetDestinationCourrierArchive(const String& A) { Place(0).SetDestinationExtraction(A); }
  void SetDestinationBase(const String& A) { Place(1).SetDestinationExtraction(A); }
  void SetDestinationLettreType(const String& A) { Place(2).SetDestinationExtraction(A); }
  void SetDestinationDocJoints(const String& A) { Place(3).SetDestinationExtraction(A); }
  void SetDestinationDocJointEtablissement(const String& A) { Place(4).SetDestinationExtraction(A); }
  void SetDestinationPhotos(const String& A) { Place(5).SetDestinationExtraction(A); }
  void SetDestinationInternetCategorie(const String& A) { Place(6).SetDestinationExtraction(A); }
  // "Emplacement" of the first "Base" element followed by ".vlq"; empty without one.
  String NomBaseExtraite() const;
  // The local hosting number: "NUMEROHEBERGE" under the settings' root.
  static String NumeroHebergementLocal();

 protected:
  void VerifierDescriptif(const platform::NoeudXml& ARacine) override;

 private:
  TEmplacementAArchiver& Place(size_t I) { return *FListeEmplacements[I]; }
  model::queries::TBaseXiVlq* FBaseXiVLQ;
};

}  // namespace basefiles

namespace basefiles {

// The year-change archive into the folder of the setting
// "PREPARATIONANNEESUIVANTE" joined with the base's school year, as
// "PreparationAS.zip": an existing one raises TExceptionFichierExistant
// unless AForcerEcrasement, which first copies it to "SauvegardeAS" as
// "yyyy_mm_dd_hh_nn.zip" of the clock.
void FabriquerZipPreparationAnneeSuivante(model::queries::TBaseXiVlq* ABaseXiVLQ, objectdb::TNetBase* ANetBase,
                                          bool AForcerEcrasement, core::Integer ARangBase = 0);

// Registers (and removes) the archive work of the hosted-files service.
void InstallerArchivesHebergement();
void DesinstallerArchivesHebergement();
// The same, as an application's extension registration: the extension registered.
std::vector<core::TGUID> EnregistrerArchivesHebergement(core::IPersistanceParametresApplicatif& APersistance);

}  // namespace basefiles
