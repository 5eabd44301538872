#pragma once
// The reading of the orders a peer sends, one reader per channel.
#include <memory>
#include <string_view>
#include <vector>

#include "objectdb/OrdresReseau.h"

namespace objectdb {

// A channel's reader of the orders its peer sends: LireOrdreAutorise with
// what each accepted class costs kept between orders. The first order of a
// class is read by LireOrdreAutorise, which decides the refusals; its class
// name's bytes are then known, and an order given back through Rendre is
// emptied (Reinitialiser) and read into for the next order of that name.
// An order read is the caller's until it is given back; one never given
// back is simply not reused. Not shared between threads. A kept order owns
// nothing of any base once emptied; a command keeps the address of the item
// its name last resolved to, which is used again only while no context that
// follows its resolutions has been made, destroyed or changed since.
class TLecteurOrdres {
 public:
  explicit TLecteurOrdres(std::vector<core::TClasse> AAutorisees = {});
  ~TLecteurOrdres();
  TLecteurOrdres(const TLecteurOrdres&) = delete;
  TLecteurOrdres& operator=(const TLecteurOrdres&) = delete;

  const std::vector<core::TClasse>& Autorisees() const { return FAutorisees; }
  void Autoriser(core::TClasse AClasse) { FAutorisees.push_back(AClasse); }

  std::unique_ptr<TOrdreReseau, core::TLibereur> Lire(core::TCustomFormatter& AFormatter,
                                                      core::TypeClasseFormatSerialisation AFormat);
  // The same over AOctets through the reader's own plain binary formatter
  // (UTF-8, exceptions on) with AContexte as its context, as a channel reads
  // an order's body. The formatter keeps neither the bytes nor the context
  // once the order is read.
  std::unique_ptr<TOrdreReseau, core::TLibereur> Lire(std::string_view AOctets, core::IInterface* AContexte,
                                                      core::TypeClasseFormatSerialisation AFormat);
  // Takes back an order this reader read, once its caller is done with it.
  void Rendre(std::unique_ptr<TOrdreReseau, core::TLibereur> AOrdre);

  // What a caller keeps with the reader from one order to the next, such as
  // a context it makes of others and reads in: a command keeps the item its
  // name resolved to only while the context keeps its address. The reader
  // only owns it.
  struct TGarde {
    virtual ~TGarde() = default;
  };
  std::unique_ptr<TGarde>& Garde() { return FGarde; }

 private:
  struct TEntree;
  struct TFormateurPropre;
  std::unique_ptr<TOrdreReseau, core::TLibereur> LireNomme(core::TCustomFormatter& AFormatter,
                                                           core::TypeClasseFormatSerialisation AFormat,
                                                           std::string_view ANom, int64_t AFinNom);
  void Deserialiser(const TEntree& AEntree, TOrdreReseau& AOrdre, core::TCustomFormatter& AFormatter,
                    core::TypeClasseFormatSerialisation AFormat);

  std::vector<core::TClasse> FAutorisees;
  std::vector<std::unique_ptr<TEntree>> FEntrees;
  std::unique_ptr<TFormateurPropre> FFormateur;  // null while one of its reads runs
  std::unique_ptr<TGarde> FGarde;
};

}  // namespace objectdb
