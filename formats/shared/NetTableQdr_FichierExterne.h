#pragma once
// FICHIEREXTERNE: the files kept outside the base (kind, path relative to
// the kind's root folder, size, checksum). Only the timetabling product and
// this one have the table; it is stored field by field with markers in
// every base that has it. This product's layout before 11.0.99.0 numbered
// the kinds otherwise.
//
// Besides its rows, the stored table keeps the in-memory table's folder
// configuration in step with the base's name (its manager after a read, the
// table itself after a save under another name) and drives the external-file
// service's pending operations: rolled back after a file load of a base of
// the program's version, dropped once the base is written.
//
// The table also describes its rows as a relational table for export; its
// names are the table's name after a fixed prefix of ours.
#include <memory>

#include "core/StructureTable.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_FichierExterne.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(FichierExterne)

namespace fichier_externe {
QUORVEL_CHAMPS_NET(Ident, Genre, CheminRelatif, Taille, Checksum)
// The kind numbered the old way: 1 stays 1, 2 becomes 6, any other 0.
Cardinal GenreAvant12(const TNetXiQdr&, Cardinal AGenre, TRef<core::IErreur>&);
}  // namespace fichier_externe

// Holds strings: no raw form; 24 bytes in memory.
struct TypeNetFichierExterne
    : TDispositionNetParChamps<24, fichier_externe::Ident<Cardinal>, fichier_externe::Genre<Cardinal>,
                               fichier_externe::CheminRelatif<String>, fichier_externe::Taille<core::Int64>,
                               fichier_externe::Checksum<String>> {};

// The same fields (read only), the kinds numbered the old way.
struct TypeNetFichierExterneVLQAvant12_0_0
    : TAvant<TypeNetFichierExterne, 24,
             TAutreRegle<fichier_externe::Genre<>,
                         TLecturePar<fichier_externe::Genre<>, &fichier_externe::GenreAvant12>>> {};

// The names of the export description: prefix, then the table's name.
inline constexpr const char16_t* kPrefixeStructureFichierExterne = u"TAB_";
inline constexpr const char16_t* kPrefixeClePrimaireFichierExterne = u"PK_";
inline constexpr const char16_t* kPrefixeIndexFichierExterne = u"IDX_";

class TNetFichierExterne : public TNetXiQdrDisposition<TypeFichierExterne, TypeNetFichierExterne, true> {
  QUORVEL_CLASSE(TNetFichierExterne, TNetXiQdr)

 public:
  using TNetXiQdrDisposition::TNetXiQdrDisposition;

  // The root folder of kinds 1 to 3 and true; any other kind: empty, false.
  bool CheminRacinePourGenre(Cardinal AGenre, String& APathRepertoire) const;

  // The rows as a relational table: five fields, the primary key on the
  // ident and a second key on the kind and the path.
  std::unique_ptr<core::TDeclarationTable> DecrireStructure(
      core::TypeFormatSpecifiqueSQL AFormat = core::TypeFormatSpecifiqueSQL::FSSQL_Aucun) const;
  // One stored record as that table's row (its fields' values).
  static void RemplirLigneStructure(const TypeNetFichierExterne& N, core::TDeclarationTable& AStructure);

  // After reading: the manager's step, then the service's rollback for a
  // file load of a base of the program's version (three numbers).
  void FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) override;
  // After writing: the folders of the new name after a save under another
  // name, and the service's pending operations dropped by an owning base.
  void FaireApresEcritureDonnee(TRef<core::IErreur>& AErreur) override;

 protected:
  // The in-memory table, not owned.
  TXiFichierExterne* TableFichierExterne() const { return dynamic_cast<TXiFichierExterne*>(FXi); }
};

// The shared base's layout: the same.
class TNetFichiersExternesQDR : public TNetFichierExterne {
  QUORVEL_CLASSE(TNetFichiersExternesQDR, TNetFichierExterne)

 public:
  using TNetFichierExterne::TNetFichierExterne;
};

QUORVEL_NET_QDR_CLASSES_ANCIENNES(FichierExterne, VLQAvant12_0_0)

// Rebuilds the in-memory table's folder configuration for the base's name
// after every read, whatever the search flag.
class TGestionnaireArticlesInitiauxFichiersExternesQDR : public TGestionnaireArticlesInitiauxMarvix {
 public:
  TGestionnaireArticlesInitiauxFichiersExternesQDR(TBaseXi* ABaseXi, const String& ANomBase)
      : TGestionnaireArticlesInitiauxMarvix(ABaseXi), FNomBase(ANomBase) {}
  void GererArticlesPreExistants(bool AChercherSeulement) override;
  const String& NomBase() const { return FNomBase; }

 private:
  String FNomBase;
};

// Registered for the timetabling product (created at 16.0.0.0) and this one
// (11.0.0.0) only, with its manager; nil for any other product.
objectdb::TNetXi* InstancierFichierExterne(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
