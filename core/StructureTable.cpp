#include "core/StructureTable.h"

#include <string>
#include <typeinfo>

#include "platform/Texte.h"

namespace core {

namespace {
String Decimal(long long v) { return platform::Utf8VersUtf16(std::to_string(v)); }
}  // namespace

String TStructureChamp::AvecNullInterdit(String ADeclaration) const {
  if (FNullInterdit) ADeclaration += u" NOT NULL";
  return ADeclaration;
}

String LitteralSQL(StringView AValeur, TypeFormatSpecifiqueSQL AFormat) {
  String r = u"'";
  for (char16_t c : AValeur) {
    if (c == u'\\' && AFormat == TypeFormatSpecifiqueSQL::FSSQL_MySQL) r += u'\\';
    if (c == u'\'') r += u'\'';
    r += c;
  }
  r += u'\'';
  return r;
}

String TStructureChampChaine::GetDeclaration() const { return AvecNullInterdit(u"VARCHAR (" + Decimal(FTaille) + u")"); }
String TStructureChampChaine::GetValeur() const { return LitteralSQL(FValeurChaine, FormatSQLST()); }

String TStructureChampCardinal::GetDeclaration() const {
  return AvecNullInterdit(FormatSQLST() == TypeFormatSpecifiqueSQL::FSSQL_MySQL ? u"INTEGER UNSIGNED" : u"INTEGER");
}
String TStructureChampCardinal::GetValeur() const { return Decimal(FValeur); }

String TStructureChampInteger::GetDeclaration() const { return AvecNullInterdit(u"INTEGER"); }
String TStructureChampInteger::GetValeur() const { return Decimal(FValeur); }

TStructureChamp* TDeclarationTable::AjouterChamp(std::unique_ptr<TStructureChamp> AChamp) {
  AChamp->SetFormatSQLST(FFormatSQL);
  FChamps.push_back(std::move(AChamp));
  return FChamps.back().get();
}

TStructureIndex* TDeclarationTable::AjouterIndex(std::unique_ptr<TStructureIndex> AIndex) {
  FIndex.push_back(std::move(AIndex));
  return FIndex.back().get();
}

void TDeclarationTable::DefinirClePrimaire(std::unique_ptr<TStructureContraintePK> AClePrimaire) {
  FClePrimaire = std::move(AClePrimaire);
}

TLigneTable::TLigneTable(const TDeclarationTable& ATable) {
  for (Integer i = 0; i < ATable.NombreChamps(); ++i) Ajouter(ATable.Champ(i)->Nom(), ATable.Champ(i));
}

TStructureChamp* TLigneTable::Champ(const String& ANom) const {
  TObject* objet = FChamps.GetValeur(ANom);
  if (objet == nullptr) return nullptr;
  auto* champ = dynamic_cast<TStructureChamp*>(objet);
  if (champ == nullptr) throw std::bad_cast();
  return champ;
}

}  // namespace core
