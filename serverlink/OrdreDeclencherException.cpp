#include "serverlink/OrdreDeclencherException.h"

#include "platform/Texte.h"

namespace serverlink {

TRef<core::IResultat> TOrdreDeclencherException::TraiterOrdre() {
  throw EExceptionDistante(GetValeurParametreString(1), GetValeurParametreString(2));
}

std::unique_ptr<TOrdreDeclencherException, core::TLibereur> OrdrePourException(const std::exception& x) {
  std::unique_ptr<TOrdreDeclencherException, core::TLibereur> o(core::Creer<TOrdreDeclencherException>());
  o->SetTemporaire(false);
  String classe = u"Exception";
  if (const auto* d = dynamic_cast<const EExceptionDistante*>(&x))
    classe = d->ClasseDistante;
  else if (const auto* t = dynamic_cast<const core::TObject*>(&x))
    classe = t->ClassName();
  o->SetValeurParametreString(1, classe);
  o->SetValeurParametreString(2, platform::Utf8VersUtf16(x.what()));
  return o;
}

void DeclarerOrdresLien() {
  static const bool kDeclares = [] {
    core::TSerializable::Declarer<TOrdreDeclencherException>();
    return true;
  }();
  (void)kDeclares;
}

}  // namespace serverlink
