#include "compare/import/VlqResultatImportBrisquet.h"

namespace compare::import {

TVlqResultatImportBrisquet::TVlqResultatImportBrisquet(String AMessage) : FMessage(std::move(AMessage)) {}

void TVlqResultatImportBrisquet::SerialiserTout(core::IFormatter* AFormatter,
                                                core::TypeClasseFormatSerialisation AFormat) {
  core::TResultat::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteString(FMessage);
}

void TVlqResultatImportBrisquet::DeserialiserTout(core::IFormatter* AFormatter,
                                                  core::TypeClasseFormatSerialisation AFormat) {
  core::TResultat::DeserialiserTout(AFormatter, AFormat);
  FMessage.clear();
  AFormatter->ReadString(FMessage);
}

TRef<core::IResultat> Avertissement(const String& AMessage) {
  return TRef<core::IResultat>(static_cast<core::IResultat*>(core::CreerRef<TVlqResultatImportBrisquet>(AMessage).Get()));
}

namespace {
const bool kDeclare = [] {
  core::TObjetSerialisable::Declarer<TVlqResultatImportBrisquet>();
  return true;
}();
}  // namespace

}  // namespace compare::import
