#pragma once
// Block allocators: fixed-size slots carved from large blocks, freed slots
// recycled most-recently-freed first, everything released at once. Blocks
// grow by half their size plus one (100, 151, 227...). One allocator belongs
// to one table and one thread.
//
// Block layout: a header (first slot, slot count, older block) followed by
// the slots. A freed slot holds the next freed one in its first pointer-sized
// bytes; with a back-pointer (FOffsetOwner > 0) a slot in use holds the
// allocator's address at that offset, a freed one nullptr.
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/ObjetInterfacable.h"

namespace core {

// A block of ATaille bytes filled with zeros; 0 gives nullptr; exhaustion
// raises std::bad_alloc. LibererMemoire frees it and clears the pointer.
void* AllouerMemoireZero(size_t ATaille);
void LibererMemoire(void*& APointeur);

class TAllocateurParBloc : public TObject {
 public:
  TAllocateurParBloc(Integer ATailleElement, Integer ANbElementsPremierBloc);
  ~TAllocateurParBloc() override;

  void* Allouer();
  void Liberer(void* AElement);
  // Enlarges the slot by ANbOctets and answers the former size (the offset of
  // the added room). Before the first allocation only.
  Integer ReserverEspace(Integer ANbOctets);
  // Frees every block; the allocator starts again as new.
  void LibererBlocs();

  Integer NbElemsAlloues() const { return FNbElemsAlloues; }
  Integer TailleElement() const { return FTailleBloc; }
  Integer NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
  // Slot count of each block, newest first (for diagnostics).
  std::vector<Integer> TaillesDesBlocs() const;

 protected:
  struct TypeBlocMemoire {
    std::byte* Adresse;  // first slot, right after the header
    Integer NbElems;
    TypeBlocMemoire* BlocPrecedent;
  };
  // Slot size in memory: at least a pointer, rounded up for alignment.
  size_t Pas() const;
  void*& ProprietaireDe(void* AElement) const {
    return *reinterpret_cast<void**>(static_cast<std::byte*>(AElement) + FOffsetOwner);
  }
  // Calls AAction on every slot whose back-pointer is set, newest block first.
  template <class F>
  void PourChaqueElementUtilise(F&& AAction);

  TypeBlocMemoire* FDernierBloc = nullptr;
  Integer FNbElemsAlloues = 0;
  Integer FTailleBloc;
  Integer FOffsetOwner = 0;
  Integer FNbElementsProchaineAlloc;
  Integer FNbElementsPremierBloc;
  Integer FNbElemsAvantNouvelleAlloc = 0;
  void* FAddrRecyclage = nullptr;
  std::byte* FAddrElementLibre = nullptr;
};

// Objects of one class T in block slots. Each slot carries a back-pointer
// when T needs its destructor run (or when asked), so every live object can be
// destroyed in one pass. Objects are made by AllouerObjet and given back by
// DetruireObjet, never by delete.
template <class T>
class TAllocateurRawObjects : public TAllocateurParBloc {
 public:
  TAllocateurRawObjects(Integer ATailleBlocInitial, bool ADestructeurNecessaire)
      : TAllocateurParBloc(static_cast<Integer>(sizeof(T)), ATailleBlocInitial),
        FDestructeurNecessaire(ADestructeurNecessaire || !std::is_trivially_destructible_v<T>) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned class");
    if (FDestructeurNecessaire) {
      // The back-pointer sits after the object, aligned, clear of the
      // recycling link kept in the first bytes of a freed slot.
      constexpr Integer p = static_cast<Integer>(sizeof(void*));
      const Integer t = FTailleBloc;
      ReserverEspace(t < p ? p - t : (p - t % p) % p);
      FOffsetOwner = ReserverEspace(p);
    }
  }
  ~TAllocateurRawObjects() override {
    if (FDestructeurNecessaire) DetruireTousLesObjets();
  }

  template <class... A>
  T* AllouerObjet(A&&... args) {
    void* slot = Allouer();
    try {
      return ::new (slot) T(std::forward<A>(args)...);
    } catch (...) {
      Liberer(slot);
      throw;
    }
  }
  void DetruireObjet(T* AObjet) {
    if (!AObjet) return;
    if (!FDestructeurNecessaire) {
      Liberer(AObjet);
      return;
    }
    AObjet->~T();
    // The destructor may have given the slot back itself.
    if (ProprietaireDe(AObjet)) Liberer(AObjet);
  }
  void DetruireTousLesObjets() {
    PourChaqueElementUtilise([this](void* slot) { DetruireObjet(static_cast<T*>(slot)); });
  }
  void Clear() {
    if (FDestructeurNecessaire) DetruireTousLesObjets();
    LibererBlocs();
  }
  bool DestructeurNecessaire() const { return FDestructeurNecessaire; }

 private:
  bool FDestructeurNecessaire;
};

template <class F>
void TAllocateurParBloc::PourChaqueElementUtilise(F&& AAction) {
  if (!FDernierBloc || FOffsetOwner <= 0) return;
  // Only the used part of the newest block holds objects.
  const Integer sauve = FDernierBloc->NbElems;
  FDernierBloc->NbElems = sauve - FNbElemsAvantNouvelleAlloc;
  const size_t pas = Pas();
  for (TypeBlocMemoire* b = FDernierBloc; b; b = b->BlocPrecedent) {
    for (Integer i = 0; i < b->NbElems; ++i) {
      void* slot = b->Adresse + static_cast<size_t>(i) * pas;
      if (ProprietaireDe(slot)) AAction(slot);
    }
  }
  FDernierBloc->NbElems = sauve;
}

}  // namespace core
