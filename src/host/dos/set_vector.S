// Hooking an interrupt vector, for the host's handlers and the tests' resident helpers: a
// near call with its arguments in registers, not a C++ entry point.
    .code16
    .section .text.dos_set_vector, "ax"

// AL = vector, CS:DX = the new handler; the old vector goes to CS:SI. BX is lost.
    .globl dos_save_and_set_vector
dos_save_and_set_vector:
    push %es
    push %ax
    mov $0x35, %ah
    int $0x21
    mov %bx, %cs:(%si)
    mov %es, %cs:2(%si)
    pop %ax
    push %ds
    push %cs
    pop %ds
    mov $0x25, %ah
    int $0x21
    pop %ds
    pop %es
    ret
