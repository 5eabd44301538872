#pragma once
// The importer of the national competence framework file "competences.xml"
// (in the program's folder): it brings the six framework tables in line with
// the file through the tables' services only (creations, changes, order
// moves and, after a full import, deletions), so that the rows reach the
// base like any other change.
//
// The file: every element "Palier" is a stage (IDPalier, Libelle, Ordre,
// EquivalenceCadreEuropeen); every element "PilierDeCompetence" a pillar
// (Code, Libelle, LibelleCourt, Ordre), whose children are its links to the
// stages (IDPalier, ReferenceBO, LectureSeule), whose children are the
// pillar's elements at that stage (Ordre, Libelle, CodeReference), whose
// children are competences (ID, Ordre, CodeReference, LibelleEtendu); every
// "SousItem" below a competence (at any depth) is a sub-item (Libelle, Code,
// Ordre, Optionnel, ID). The reader never expands entities nor reads a DTD.
// A child of those three levels that is not an element fails the import
// with an error naming its parent, before anything is written.
//
// One importer per process, kept in the context below; it keeps the loaded
// document and the rows the last import met between calls. It is dropped
// when its base is destroyed, so that a later base at the same address never
// sees another base's article numbers.
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/Ensemble.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "platform/Xml.h"

namespace formats::shared {

// The depth of an import.
enum class TNiveauImport : core::Byte { niPilier, niElePil, niCompetence, niSousItem };

// The national file is not where it should be; the message is its name.
class EFichierReferentielIntrouvable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
// The file cannot be read, or holds what the import cannot take.
class EReferentielCompetencesInvalide : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char16_t* kNomFichierReferentielCompetences = u"competences.xml";

class TImportateurCompetences : public core::TObjetInterfacable, public virtual core::IConvertisseurPostLecture {
 public:
  // Raises EFichierReferentielIntrouvable when ANomFichier is no file and
  // EReferentielCompetencesInvalide when it is not a well-formed document.
  TImportateurCompetences(TBaseXi* ABaseSco, bool AOlderOrdreWins, const std::filesystem::path& ANomFichier);

  TBaseXi* BaseSco() const { return FBaseSco; }
  void SetOlderOrdreWins(bool AValeur) { FOlderOrdreWins = AValeur; }
  bool ImportSocleCommEnCours() const { return FImportSocleComm; }

  // The stages, then the college stage for the elements that have none.
  void ImportPaliers();
  // The whole common core to depth ANiveau (the stages first), then, when
  // ASupprimerNonMod, the deletion step; the file's number of pillars.
  Integer ImportSocleComm(TNiveauImport ANiveau, bool ASupprimerNonMod);
  // Only the file's pillar of code ACodePilier (every pillar when empty),
  // without the stages.
  void Import(const String& ACodePilier, TNiveauImport ANiveau);
  // Deletes what the last import did not meet (see the source).
  void SupprimerNonModifiee();
  void ExecuterPostLecture() override { SupprimerNonModifiee(); }

  // The competences the last imports met.
  const core::EnsembleCardinal& CompetencesRencontrees() const { return FListeCompMod; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  void ViderListes();
  void VerifierStructure() const;
  Integer ImporterPiliers(TNiveauImport ANiveau, const String* AFiltre);
  void ImporterElements(const platform::NoeudXml& ALien, Cardinal APilier, Cardinal APalier, Cardinal ARelation,
                        TNiveauImport ANiveau, bool AReferenceBO);
  void ImporterCompetences(const platform::NoeudXml& AElementXml, bool AReferenceBO, TNiveauImport ANiveau,
                           Cardinal ARelation, Cardinal AElement);
  void ImporterSousItems(const platform::NoeudXml& ACompetenceXml, Cardinal ACompetence, bool AReferenceBO);

  bool FOlderOrdreWins = false;
  bool FImportSocleComm = false;
  TBaseXi* FBaseSco;
  platform::DocumentXml FDocCompetences;
  core::EnsembleCardinal FListePalierMod, FListePilierMod, FListeRelPalPilMod, FListeElePilMod, FListeCompMod,
      FListeSousItemMod;
};

// The process's importer and where it finds the file.
class TContexteImportCompetences {
 public:
  static TContexteImportCompetences& Courant();
  // The folder of the national file; empty: the program's folder.
  std::filesystem::path Repertoire;
  // The file's full name.
  std::filesystem::path NomFichier() const;
  TImportateurCompetences* Importateur() const { return FImportateur.get(); }
  void SetImportateur(std::unique_ptr<TImportateurCompetences, core::TLibereur> AImportateur);
  // Drops the importer when it works on ABaseXi.
  void OublierBase(const TBaseXi* ABaseXi);
  // No importer, the program's folder.
  void Reinitialiser();

 private:
  std::unique_ptr<TImportateurCompetences, core::TLibereur> FImportateur;
};

// The importer of ABaseXiSco (made, or made anew for another base, from the
// file).
TImportateurCompetences& GetImportateurCompetence(TBaseXi* ABaseXiSco, bool AOlderOrdreWins);

// What an old pillar table does before it is read: the stages from the file.
void ImporterPaliersDuReferentiel(TBaseXi* ABaseXiSco);
// Reloads the sub-items of the information-technology pillar from the file
// (that pillar imported down to its sub-items); a base without that pillar
// raises the table's missing-row exception.
void RechargerSousItemsDepuisXML(TBaseXi* ABaseXiSco);

// The managers of the framework's tables: an empty table gets the file's
// stages, then, for a table below the stages (PALIER has no Niveau), its
// common core down to Niveau, nothing deleted.
template <TNiveauImport... Niveau>
class TGestionnaireArticlesInitiauxReferentiel : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesExemples(Integer ANombreArticlesInitiaux) override {
    if (ANombreArticlesInitiaux != 0) return;
    TImportateurCompetences& importateur = GetImportateurCompetence(FBaseXi, false);
    importateur.ImportPaliers();
    (importateur.ImportSocleComm(Niveau, false), ...);
  }
};
using TGestionnaireArticlesInitiauxPalier = TGestionnaireArticlesInitiauxReferentiel<>;
using TGestionnaireArticlesInitiauxPilierDeCompetences =
    TGestionnaireArticlesInitiauxReferentiel<TNiveauImport::niPilier>;
using TGestionnaireArticlesInitiauxElementPilier = TGestionnaireArticlesInitiauxReferentiel<TNiveauImport::niElePil>;
using TGestionnaireArticlesInitiauxCompetence = TGestionnaireArticlesInitiauxReferentiel<TNiveauImport::niCompetence>;
using TGestionnaireArticlesInitiauxSousItem = TGestionnaireArticlesInitiauxReferentiel<TNiveauImport::niSousItem>;

}  // namespace formats::shared
