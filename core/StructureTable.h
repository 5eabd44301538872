#pragma once
// Relational shape of a stored table for a chosen SQL dialect: columns with
// their SQL type, nullability and current value, indexes and the primary key.
// Each column gives its type declaration and the SQL literal of its value;
// nothing here runs SQL. String literals are escaped for the dialect (quotes
// doubled, backslashes doubled under MySQL), so a value can never end its
// literal early.
#include <memory>
#include <vector>

#include "core/Association.h"
#include "core/Domaine.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace core {

enum class TypeFormatSpecifiqueSQL { FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle };

// Base of the columns. Every SetValeur of the base ignores the value; each
// column kind takes only the value of its own type.
class TStructureChamp : public TObject {
 public:
  explicit TStructureChamp(const String& ANom) : FNom(ANom) {}

  const String& Nom() const { return FNom; }
  TypeFormatSpecifiqueSQL FormatSQLST() const { return FFormatSQLST; }
  void SetFormatSQLST(TypeFormatSpecifiqueSQL AValeur) { FFormatSQLST = AValeur; }
  bool NullInterdit() const { return FNullInterdit; }
  void SetNullInterdit(bool AValeur) { FNullInterdit = AValeur; }

  // The SQL type, followed by " NOT NULL" when NULL is forbidden.
  virtual String GetDeclaration() const = 0;
  virtual String GetValeur() const = 0;
  virtual void SetValeur(const String&) {}
  virtual void SetValeur(Cardinal) {}
  virtual void SetValeur(Integer) {}
  virtual void SetValeur(TDateTime) {}
  virtual void SetValeur(bool) {}
  virtual void SetValeur(const TypeDomaine&) {}
  // Keeps a string literal from choosing the Boolean overload.
  void SetValeur(const char16_t* AValeur) { SetValeur(String(AValeur)); }

 protected:
  String AvecNullInterdit(String ADeclaration) const;

 private:
  String FNom;
  TypeFormatSpecifiqueSQL FFormatSQLST = TypeFormatSpecifiqueSQL::FSSQL_Aucun;
  bool FNullInterdit = false;
};

class TStructureChampChaine : public TStructureChamp {
 public:
  TStructureChampChaine(const String& ANom, Integer ATaille) : TStructureChamp(ANom), FTaille(ATaille) {}
  using TStructureChamp::SetValeur;
  String GetDeclaration() const override;  // "VARCHAR (n)"
  String GetValeur() const override;       // quoted, escaped literal
  void SetValeur(const String& AValeur) override { FValeurChaine = AValeur; }
  Integer Taille() const { return FTaille; }

 private:
  Integer FTaille;
  String FValeurChaine;
};

class TStructureChampCardinal : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  using TStructureChamp::SetValeur;
  String GetDeclaration() const override;  // "INTEGER UNSIGNED" under MySQL, else "INTEGER"
  String GetValeur() const override;
  void SetValeur(Cardinal AValeur) override { FValeur = AValeur; }

 private:
  Cardinal FValeur = 0;
};

class TStructureChampInteger : public TStructureChamp {
 public:
  using TStructureChamp::TStructureChamp;
  using TStructureChamp::SetValeur;
  String GetDeclaration() const override;  // "INTEGER"
  String GetValeur() const override;
  void SetValeur(Integer AValeur) override { FValeur = AValeur; }

 private:
  Integer FValeur = 0;
};

// The SQL literal of a string under a dialect.
String LitteralSQL(StringView AValeur, TypeFormatSpecifiqueSQL AFormat);

// Columns are shared with the table declaration, not owned.
class TStructureIndex : public TObject {
 public:
  TStructureIndex(const String& ANom, bool AUnique, std::vector<TStructureChamp*> AChamps)
      : FNom(ANom), FChamps(std::move(AChamps)), FUnique(AUnique) {}
  const String& Nom() const { return FNom; }
  bool Unique() const { return FUnique; }
  const std::vector<TStructureChamp*>& Champs() const { return FChamps; }
  Integer NombreChamps() const { return static_cast<Integer>(FChamps.size()); }

 private:
  String FNom;
  std::vector<TStructureChamp*> FChamps;
  bool FUnique;
};

class TStructureContraintePK : public TObject {
 public:
  TStructureContraintePK(const String& ANom, std::vector<TStructureChamp*> AChamps)
      : FNom(ANom), FChamps(std::move(AChamps)) {}
  const String& Nom() const { return FNom; }
  const std::vector<TStructureChamp*>& Champs() const { return FChamps; }
  Integer NombreChamps() const { return static_cast<Integer>(FChamps.size()); }

 private:
  String FNom;
  std::vector<TStructureChamp*> FChamps;
};

// A table's declaration: owns its columns, indexes and primary key.
class TDeclarationTable {
 public:
  explicit TDeclarationTable(const String& ANom, TypeFormatSpecifiqueSQL AFormat = TypeFormatSpecifiqueSQL::FSSQL_Aucun)
      : FNom(ANom), FFormatSQL(AFormat) {}

  const String& Nom() const { return FNom; }
  TypeFormatSpecifiqueSQL FormatSQL() const { return FFormatSQL; }
  // Columns added earlier keep the dialect they were added with.
  void SetFormatSQL(TypeFormatSpecifiqueSQL AFormat) { FFormatSQL = AFormat; }

  // The column takes the table's dialect at this moment.
  TStructureChamp* AjouterChamp(std::unique_ptr<TStructureChamp> AChamp);
  TStructureIndex* AjouterIndex(std::unique_ptr<TStructureIndex> AIndex);
  // Replaces (and frees) a previous key.
  void DefinirClePrimaire(std::unique_ptr<TStructureContraintePK> AClePrimaire);

  Integer NombreChamps() const { return static_cast<Integer>(FChamps.size()); }
  TStructureChamp* Champ(Integer AIndice) const { return FChamps.at(static_cast<size_t>(AIndice)).get(); }
  Integer NombreIndex() const { return static_cast<Integer>(FIndex.size()); }
  TStructureIndex* Index(Integer AIndice) const { return FIndex.at(static_cast<size_t>(AIndice)).get(); }
  TStructureContraintePK* ClePrimaire() const { return FClePrimaire.get(); }

 private:
  String FNom;
  TypeFormatSpecifiqueSQL FFormatSQL;
  std::vector<std::unique_ptr<TStructureChamp>> FChamps;
  std::vector<std::unique_ptr<TStructureIndex>> FIndex;
  std::unique_ptr<TStructureContraintePK> FClePrimaire;
};

// A row of values: column objects by name (not owned).
class TLigneTable {
 public:
  TLigneTable() = default;
  explicit TLigneTable(const TDeclarationTable& ATable);
  void Ajouter(const String& ANom, TObject* AObjet) { FChamps.SetValeur(ANom, AObjet); }
  // nullptr when absent; std::bad_cast when the object is not a column.
  TStructureChamp* Champ(const String& ANom) const;

 private:
  TAssociationStringObject FChamps;
};

}  // namespace core
